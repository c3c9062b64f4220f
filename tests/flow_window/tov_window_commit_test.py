"""A text the input method commits with no X event after it reaches tov's
window: ibus-daemon under Xvfb with the tests' own engine, which commits 鳥
at new mode's name prompt with no key pressed, once the window has settled
into its wait for events. The window's picture must change (the X server's
DAMAGE extension tells), tov must echo the text, and the name must be saved
as typed.

Under root the X server, the session bus, ibus-daemon and tov run as the
tests' unprivileged user, as in the Mozc test. Where the input method cannot
run, the test is skipped with its reason (status 77).

    tov_window_commit_test.py --tov PATH [unittest options]
"""

import argparse
import fcntl
import os
import subprocess
import sys
import time
import unittest

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "support"))
import input_method as im  # noqa: E402
import xvfb_harness as xh  # noqa: E402

TOV = None
SKIPPED = 77
# After an event the window pumps often for a second, and would take a text
# then without waking for it: the commits wait longer than that.
SETTLE = 1.5
# Generous, for a loaded machine: the figure itself is bench/ime_commit_bench.py's.
ARRIVAL = 3


class TovWindowCommitTest(im.TovOutput, unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        reason = im.missing(engine=None) or (", ".join(xh.missing_tools()) or None)
        if reason:
            raise unittest.SkipTest(reason)
        cls.user = im.unprivileged_user()

    def setUp(self):
        self.ime = im.InputMethod(self.user, engine=None)
        try:
            self.ime.__enter__()
            self.engine = self.ime.commit_engine()
        except BaseException:
            self.ime.__exit__(None, None, None)
            raise
        self.work = os.path.join(self.ime.home, "work")
        os.mkdir(self.work)
        self.ime.own(self.work)
        self.tov = None
        self.seen = b""

    def tearDown(self):
        if self.tov and self.tov.poll() is None:
            self.tov.kill()
            self.tov.communicate()
        self.ime.__exit__(None, None, None)

    def xdotool(self, *args):
        return self.ime.x.xdotool(*args)


    def test_a_commit_with_no_x_event_after_it_reaches_the_window(self):
        self.tov = self.ime.start([TOV, "-n"], cwd=self.work, env=self.ime.env(TOV_SCALE="1"),
                                  stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        fcntl.fcntl(self.tov.stdout.fileno(), fcntl.F_SETFL, os.O_NONBLOCK)
        window = self.ime.x.wait_window("Tovarin")
        self.xdotool("windowfocus", "--sync", window)
        self.xdotool("mousemove", "--window", window, 600, 390)
        for answer in ("2", "2"):  # rows, columns
            self.xdotool("type", answer)
            self.xdotool("key", "Return")
        time.sleep(0.3)
        self.xdotool("click", 3)  # ends the editing loop
        self.assertTrue(self.output_shows("(y/n)", 0, 10), self.seen.decode(errors="replace"))
        self.xdotool("type", "y")  # save
        self.assertTrue(self.output_shows(".dat不要) : ", 0, 10), self.seen.decode(errors="replace"))

        watcher = xh.DamageWatcher(self.ime.x.display, window)
        try:
            for n in range(2):
                time.sleep(SETTLE)
                watcher.drain(0)
                before = len(self.read_output())
                self.assertIsNotNone(self.engine.commit("鳥"), "tov's input context does not have the focus")
                changed = watcher.next_change(ARRIVAL)
                self.assertIsNotNone(changed, "commit %d: the window did not change within %d s" % (n + 1, ARRIVAL))
                self.assertTrue(self.output_shows("鳥", before, ARRIVAL),
                                "commit %d: tov did not echo it: %s" % (n + 1, self.seen[before:].decode(errors="replace")))
        finally:
            watcher.sock.close()

        self.xdotool("key", "Return")  # ends the name
        self.assertTrue(self.output_shows("著作者名", 0, 10), self.seen.decode(errors="replace"))
        self.xdotool("type", "me")
        self.xdotool("key", "Return")
        out, err = self.tov.communicate(timeout=15)
        self.assertEqual(self.tov.returncode, 0, err.decode(errors="replace"))
        with open(os.path.join(self.work, "鳥鳥.dat"), "rb") as f:
            self.assertEqual(f.read().split(b"\r\n")[0], b"\x92\xb9\x92\xb9.dat")


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--tov", required=True)
    args, rest = parser.parse_known_args()
    TOV = os.path.abspath(args.tov)
    result = unittest.main(argv=[sys.argv[0]] + rest, exit=False).result
    if not result.wasSuccessful():
        sys.exit(1)
    sys.exit(SKIPPED if result.skipped and not result.testsRun - len(result.skipped) else 0)
