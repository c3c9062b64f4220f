"""tov's window when its X server goes away: Xlib says the connection broke
and the program ends with status 1, at a prompt and in the editing loop,
instead of waiting forever for the server to answer as the window is shut.

    tov_window_display_test.py --tov PATH [unittest options]
"""

import argparse
import os
import subprocess
import sys
import unittest

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "support"))
import xvfb_harness as xh  # noqa: E402

TOV = None


class TovWindowDisplayLostTest(unittest.TestCase):
    def test_the_program_ends_when_its_display_goes_away(self):
        # Where tov is when the server goes: the keys that take it there, and
        # what it has printed once it is there.
        cases = [("at the rows prompt", [], "縦 マス数(最大目安30) :"),
                 ("in the editing loop", ["2", "Return", "2", "Return"], "横 マス数(最大目安50) :2\n")]
        for where, keys, printed in cases:
            with self.subTest(where):
                x = xh.Xvfb(1280, 1024)
                x.__enter__()
                tov = subprocess.Popen([TOV, "-n"], env=x.env(TOV_SCALE="1"), stdout=subprocess.PIPE,
                                       stderr=subprocess.PIPE)
                out = xh.Output(tov.stdout)
                try:
                    window = x.wait_window("Tovarin")
                    x.xdotool("windowfocus", "--sync", window)
                    for key in keys:
                        x.xdotool("key", key)
                    out.wait_for(printed)
                    x.process.kill()
                    x.process.wait()
                    try:
                        tov.wait(timeout=10)
                        err = tov.stderr.read()
                        tov.stderr.close()
                    except subprocess.TimeoutExpired:
                        self.fail("tov still runs 10 s after its display went away")
                    self.assertEqual(tov.returncode, 1, err.decode(errors="replace"))
                    # Xlib's words for the lost connection: which of its two
                    # it prints depends on the errno the failed read leaves.
                    self.assertRegex(err, rb"X connection to .* broken|XIO:  fatal IO error")
                finally:
                    if tov.poll() is None:
                        tov.kill()
                        tov.wait()
                    if x.process.poll() is None:
                        x.__exit__(None, None, None)


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--tov", required=True)
    args, rest = parser.parse_known_args()
    TOV = os.path.abspath(args.tov)
    result = unittest.main(argv=[sys.argv[0]] + rest, exit=False).result
    sys.exit(0 if result.wasSuccessful() else 1)
