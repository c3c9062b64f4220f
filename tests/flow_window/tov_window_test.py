"""tov in its window under Xvfb: pictures drawn with xdotool's mouse and
keyboard, seen on the screen, saved and checked byte for byte.

    tov_window_test.py --tov PATH [unittest options]
"""

import argparse
import os
import random
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True
# The X server harness the window tests share lives beside them.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "support"))
import xvfb_harness as xh  # noqa: E402

TOV = None
SCALE = 2


def picture_file(cols, rows, filled):
    """The bytes of picture file pic.dat with the cells `filled` (col, row)."""
    lines = ["pic.dat", "%3d,%3d" % (cols, rows)]
    for r in range(rows):
        pairs = ""
        for start in range(0, cols, 4):
            value = sum(1 << (6 - 2 * i) for i in range(4) if (start + i, r) in filled)
            pairs += "%02x" % value
        lines.append(pairs)
    return ("\r\n".join(lines) + "\r\n\r\n").encode()


class TovWindowTest(xh.XvfbTestCase):
    def setUp(self):
        self.workdir = tempfile.mkdtemp(prefix="tov-window-test-")
        self.process = None
        self.x.wait_no_window("Tovarin")  # the last test's, so that it is not taken for this one's

    def tearDown(self):
        if self.process and self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        shutil.rmtree(self.workdir, ignore_errors=True)

    def click(self, window, x, y, button=1):
        """Clicks screen pixel (x, y) of the program: the window takes the
        press only once the program has read the position it was made at."""
        self.x.xdotool("mousemove", "--window", window, x * SCALE, y * SCALE, "click", button)

    def type_line(self, text):
        self.x.xdotool("type", "--delay", 20, text)
        self.x.xdotool("key", "Return")

    def start_new_board(self, rows, cols):
        """tov -n pic on a board of `rows` x `cols`, in its editing loop."""
        self.process = subprocess.Popen([TOV, "-n", "pic"], cwd=self.workdir,
                                        env=self.x.env(TOV_SCALE=str(SCALE)),
                                        stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        out = xh.Output(self.process.stdout)
        w = self.x.wait_window("Tovarin")
        self.x.xdotool("mousemove", "--window", w, 600 * SCALE, 390 * SCALE)
        self.answer(out, rows)
        self.answer(out, cols)
        return w, out

    def answer(self, out, number):
        """Types `number` at a prompt and waits until tov has taken it: a
        click made at a prompt would be lost there."""
        after = out.size()
        self.type_line(str(number))
        out.wait_for("%d\n" % number, after=after)

    def end_and_save(self, w, out):
        """Ends the editing loop with the right button and saves: the bytes saved."""
        self.x.xdotool("mousemove", "--window", w, 600 * SCALE, 390 * SCALE, "click", 3)
        out.wait_for("ファイルに記録しますか? (y/n)")
        self.x.xdotool("type", "y")
        self.process.wait(timeout=30)
        with self.process.stderr:
            err = self.process.stderr.read()
        out.thread.join()
        self.assertEqual(self.process.returncode, 0, err)
        with open(os.path.join(self.workdir, "pic.dat"), "rb") as f:
            return f.read()

    def test_clicks_right_after_quick_jumps_land_on_their_cells(self):
        # Each click follows its jump at once, and the next jump follows the
        # click at once: a click read with the old x and the new y, or at the
        # pointer's previous place, or lost, or taken twice, shows in the file.
        cols, rows = 40, 25
        rng = random.Random(9801)
        cells = rng.sample([(c, r) for r in range(rows) for c in range(cols)], 200)
        w, out = self.start_new_board(rows, cols)
        moves = []
        for c, r in cells:
            x = (8 * c + rng.randrange(8)) * SCALE + rng.randrange(SCALE)
            y = (8 * r + rng.randrange(8)) * SCALE + rng.randrange(SCALE)
            moves += ["mousemove", "--window", w, x, y, "click", "--delay", 1, 1]
        # All in one xdotool, and no pause after a click (xdotool's own is a
        # tenth of a second).
        self.x.xdotool(*moves)
        self.assertEqual(self.end_and_save(w, out), picture_file(cols, rows, set(cells)))

    def test_quick_bursts_of_clicks_on_a_cell_count_each_click_once(self):
        # A cell changes at every click: after an odd number it is filled.
        cols, rows = 8, 2
        bursts = [(0, 0, 1), (1, 0, 2), (2, 0, 3), (3, 0, 4), (4, 0, 5), (5, 1, 7), (6, 1, 8)]
        w, out = self.start_new_board(rows, cols)
        for c, r, clicks in bursts:
            self.x.xdotool("mousemove", "--window", w, (8 * c + 4) * SCALE, (8 * r + 4) * SCALE,
                           "click", "--repeat", clicks, "--delay", 1, 1)
        filled = {(c, r) for c, r, clicks in bursts if clicks % 2}
        self.assertEqual(self.end_and_save(w, out), picture_file(cols, rows, filled))

    def test_draw_a_picture_and_save_it(self):
        w, out = self.start_new_board(4, 3)
        self.click(w, 4, 4)            # cell (0, 0)
        self.click(w, 8 * 2 + 4, 8 * 3 + 4)  # cell (2, 3)
        self.click(w, 600, 390, button=3)    # ends the editing loop

        # The save question dims the drawing; the filled cell shows through a
        # blank part of the text screen.
        at = ((8 * 2 + 4) * SCALE, (8 * 3 + 4) * SCALE)
        shot = self.x.wait_picture(w, lambda shot: shot.at(*at) == (0, 8 * 17, 0))
        self.assertEqual(shot.at(*at), (0, 8 * 17, 0))

        self.x.xdotool("type", "y")
        self.process.wait(timeout=15)
        with self.process.stderr:
            err = self.process.stderr.read()
        out.thread.join()
        self.assertEqual(self.process.returncode, 0, err)
        with open(os.path.join(self.workdir, "pic.dat"), "rb") as f:
            self.assertEqual(f.read(), b"pic.dat\r\n  3,  4\r\n40\r\n00\r\n00\r\n04\r\n\r\n")
        self.assertIn("ファイルに記録しますか? (y/n)", out.text())


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--tov", required=True)
    args, rest = parser.parse_known_args()
    TOV = os.path.abspath(args.tov)
    unittest.main(argv=[sys.argv[0]] + rest)
