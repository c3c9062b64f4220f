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

import fcntl
import os
import subprocess
import sys
import time

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "support"))
import input_method as im  # noqa: E402
import xvfb_harness as xh  # noqa: E402

# Each commit comes long after the last event, once the window sleeps in its
# wait for the next one.
SETTLE = 1.5
# Generous, for a loaded machine: the figure itself is bench/ime_commit_bench.py's.
ARRIVAL = 3


class TovWindowCommitTest(im.InputMethodTest):
    ENGINE = None

    @classmethod
    def missing_here(cls):
        return im.missing(engine=None) or (", ".join(xh.missing_tools()) or None)

    def started(self):
        self.engine = self.ime.commit_engine()

    def test_a_commit_with_no_x_event_after_it_reaches_the_window(self):
        self.tov = self.ime.start([self.tov_program, "-n"], cwd=self.work, env=self.ime.env(TOV_SCALE="1"),
                                  stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        fcntl.fcntl(self.tov.stdout.fileno(), fcntl.F_SETFL, os.O_NONBLOCK)
        window = self.ime.x.wait_window("Tovarin")
        self.xdotool("windowfocus", "--sync", window)
        self.xdotool("mousemove", "--window", window, 600, 390)
        for answer in ("2", "2"):  # rows, columns
            after = len(self.read_output())
            self.xdotool("type", answer)
            self.xdotool("key", "Return")
            # Taken: a click made at the prompt would be lost there.
            self.assertTrue(self.output_shows(answer + "\n", after, 10), self.seen.decode(errors="replace"))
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
    im.main()
