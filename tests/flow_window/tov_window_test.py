"""tov in its window under Xvfb: a small picture drawn with xdotool's mouse
and keyboard, seen on the screen, saved and checked byte for byte.

    tov_window_test.py --tov PATH --harness DIR [unittest options]
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

sys.dont_write_bytecode = True
TOV = None
SCALE = 2


class TovWindowTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        missing = xh.missing_tools()
        if missing:
            # make test installs every tool: a missing one is a failure, not a skip.
            raise RuntimeError("not installed: " + ", ".join(missing))
        cls.x = xh.Xvfb().__enter__()

    @classmethod
    def tearDownClass(cls):
        cls.x.__exit__(None, None, None)

    def setUp(self):
        self.workdir = tempfile.mkdtemp(prefix="tov-window-test-")
        self.process = None

    def tearDown(self):
        if self.process and self.process.poll() is None:
            self.process.kill()
            self.process.communicate()
        shutil.rmtree(self.workdir, ignore_errors=True)

    def click(self, window, x, y, button=1):
        """Clicks screen pixel (x, y) of the program once it has had time to
        read the new position."""
        self.x.xdotool("mousemove", "--window", window, x * SCALE, y * SCALE)
        time.sleep(0.15)
        self.x.xdotool("click", button)
        time.sleep(0.1)

    def type_line(self, text):
        self.x.xdotool("type", "--delay", 20, text)
        self.x.xdotool("key", "Return")

    def test_draw_a_picture_and_save_it(self):
        self.process = subprocess.Popen([TOV, "-n", "pic"], cwd=self.workdir,
                                        env=self.x.env(TOV_SCALE=str(SCALE)),
                                        stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        w = self.x.wait_window("Tovarin")  # opens at the first question
        self.x.xdotool("mousemove", "--window", w, 600 * SCALE, 390 * SCALE)
        self.type_line("4")  # rows
        self.type_line("3")  # columns
        time.sleep(0.3)
        self.click(w, 4, 4)            # cell (0, 0)
        self.click(w, 8 * 2 + 4, 8 * 3 + 4)  # cell (2, 3)
        self.click(w, 600, 390, button=3)    # ends the editing loop

        # The save question dims the drawing; the filled cell shows through a
        # blank part of the text screen.
        deadline = time.monotonic() + 5
        while True:
            pixel = self.x.capture(w).at((8 * 2 + 4) * SCALE, (8 * 3 + 4) * SCALE)
            if pixel == (0, 8 * 17, 0) or time.monotonic() > deadline:
                break
            time.sleep(0.1)
        self.assertEqual(pixel, (0, 8 * 17, 0))

        self.x.xdotool("type", "y")
        out, err = self.process.communicate(timeout=15)
        self.assertEqual(self.process.returncode, 0, err)
        with open(os.path.join(self.workdir, "pic.dat"), "rb") as f:
            self.assertEqual(f.read(), b"pic.dat\r\n  3,  4\r\n40\r\n00\r\n00\r\n04\r\n\r\n")
        self.assertIn("ファイルに記録しますか? (y/n)", out.decode())


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--tov", required=True)
    parser.add_argument("--harness", required=True)
    args, rest = parser.parse_known_args()
    TOV = os.path.abspath(args.tov)
    sys.path.insert(0, args.harness)
    import xvfb_harness as xh  # noqa: E402
    unittest.main(argv=[sys.argv[0]] + rest)
