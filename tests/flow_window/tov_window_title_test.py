"""tov's window under Xvfb names what it shows in its title: the file the
mode works on, as the command line gives it, or a new picture's name once it
is saved.

    tov_window_title_test.py --tov PATH [unittest options]
"""

import argparse
import os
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
PICTURE = b"bird.dat\r\n  2,  2\r\n40\r\n00\r\nme\r\n"


class TovWindowTitleTest(xh.XvfbTestCase):
    def setUp(self):
        self.workdir = tempfile.mkdtemp(prefix="tov-window-title-test-")
        os.mkdir(os.path.join(self.workdir, "pics"))
        for name in ("bird.dat", "bird.gam", "pics/bird.dat", "鳥.dat"):
            with open(os.path.join(self.workdir, name), "wb") as f:
                f.write(PICTURE)
        # A name no title can carry plays only where the puzzle's title finds
        # the same file, so that a game saved of it finds its puzzle.
        os.symlink("bird.dat", os.path.join(self.workdir, "b\x01rd.dat"))
        self.process = None

    def tearDown(self):
        self.stop()
        shutil.rmtree(self.workdir, ignore_errors=True)

    def start(self, *args):
        """tov on `args`, and its window once it is shown."""
        self.x.wait_no_window("Tovarin")  # the last run's, so that it is not taken for this one's
        self.process = subprocess.Popen([TOV, *args], cwd=self.workdir, env=self.x.env(TOV_SCALE=str(SCALE)),
                                        stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        self.out = xh.Output(self.process.stdout)
        return self.x.wait_window("Tovarin")

    def stop(self):
        if self.process and self.process.poll() is None:
            self.process.terminate()
            self.process.wait(timeout=15)
        if self.process:
            self.process.stderr.close()
        self.process = None

    def title_becomes(self, window, wanted, timeout=5):
        """The window's title, once it is `wanted` or the time is up."""
        return self.x.wait_title(window, wanted, timeout)

    def type_line(self, text):
        self.x.xdotool("type", "--delay", 20, text)
        self.x.xdotool("key", "Return")

    def answer(self, text):
        """Types a line at a prompt and waits until tov has taken it."""
        after = self.out.size()
        self.type_line(text)
        self.out.wait_for(text + "\n", after=after)

    def test_the_title_names_the_file_given(self):
        cases = [
            ("play a picture", ["bird.dat"], "Tovarin - bird.dat"),
            ("play a saved game", ["bird.gam"], "Tovarin - bird.gam"),
            ("play a picture in a folder", ["pics/bird.dat"], "Tovarin - pics/bird.dat"),
            ("play a picture of a Japanese name", ["鳥.dat"], "Tovarin - 鳥.dat"),
            ("a control byte in the name", ["b\x01rd.dat"], "Tovarin - b\\x01rd.dat"),
            ("edit a picture, .dat added", ["-e", "bird"], "Tovarin - bird.dat"),
            ("new picture named at the start", ["-n", "owl"], "Tovarin - owl.dat"),
            ("new picture, its name not known yet", ["-n"], "Tovarin"),
        ]
        for behaviour, args, wanted in cases:
            with self.subTest(behaviour):
                try:
                    w = self.start(*args)
                    self.assertEqual(self.title_becomes(w, wanted), wanted)
                finally:
                    self.stop()

    def test_a_new_picture_is_named_once_it_is_saved(self):
        w = self.start("-p", "-n")  # the print question keeps the window open after the save
        self.assertEqual(self.x.window_name(w), "Tovarin")
        self.x.xdotool("mousemove", "--window", w, 600 * SCALE, 390 * SCALE)
        self.answer("2")  # rows
        self.answer("2")  # columns
        self.x.xdotool("click", 3)  # ends the editing loop
        self.out.wait_for("(y/n)")
        self.x.xdotool("type", "y")  # save
        self.answer("pic")  # the name, asked now
        self.assertEqual(self.x.window_name(w), "Tovarin", "named before the save")
        self.type_line("me")  # the author: the picture is saved
        self.assertEqual(self.title_becomes(w, "Tovarin - pic.dat"), "Tovarin - pic.dat")
        self.x.xdotool("type", "n")  # no printing
        self.process.wait(timeout=15)
        err = self.process.stderr.read()
        self.assertEqual(self.process.returncode, 0, err)
        self.assertTrue(os.path.exists(os.path.join(self.workdir, "pic.dat")))


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--tov", required=True)
    args, rest = parser.parse_known_args()
    TOV = os.path.abspath(args.tov)
    unittest.main(argv=[sys.argv[0]] + rest)
