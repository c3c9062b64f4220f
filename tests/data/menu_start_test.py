"""tov started as the desktop's menu starts it: the installed entry's command
line, found along PATH, in the home folder, with no terminal (standard input
empty, no controlling terminal, output going nowhere anyone reads). The new
picture's size is typed on the window's text screen, the picture drawn and
saved under the name typed at the save, in the home folder.

    menu_start_test.py --build DIR --app-id ID --harness DIR [unittest options]
"""

import argparse
import configparser
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True
BUILD = APP_ID = None
SCALE = 2


class MenuStartTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        missing = xh.missing_tools()
        if missing:
            # make test installs every tool: a missing one is a failure, not a skip.
            raise RuntimeError("not installed: " + ", ".join(missing))
        cls.tmp = tempfile.mkdtemp(prefix="tov-menu-test-")
        env = dict(os.environ, DESTDIR=os.path.join(cls.tmp, "root"))
        installed = subprocess.run(["cmake", "--install", BUILD, "--prefix", "/usr"], env=env,
                                   capture_output=True, text=True, timeout=120)
        if installed.returncode != 0:
            raise RuntimeError("installing failed:\n" + installed.stdout + installed.stderr)
        cls.usr = os.path.join(cls.tmp, "root", "usr")
        cls.x = xh.Xvfb().__enter__()

    @classmethod
    def tearDownClass(cls):
        cls.x.__exit__(None, None, None)
        shutil.rmtree(cls.tmp, ignore_errors=True)

    def setUp(self):
        self.process = None

    def tearDown(self):
        if self.process and self.process.poll() is None:
            self.process.kill()
            self.process.wait()

    def click(self, window, x, y, button=1):
        """Clicks screen pixel (x, y): the window takes the press only once
        the program has read the position it was made at."""
        self.x.xdotool("mousemove", "--window", window, x * SCALE, y * SCALE, "click", button)

    def type_line(self, text):
        self.x.xdotool("type", "--delay", 20, text)
        self.x.xdotool("key", "Return")

    def answer(self, text):
        """Types a line at a prompt and waits until tov has taken it: a
        click made at a prompt would be lost there."""
        after = self.out.size()
        self.type_line(text)
        self.out.wait_for(text + "\n", after=after)

    def test_new_picture_from_the_menu_is_drawn_and_saved_in_the_home_folder(self):
        parser = configparser.RawConfigParser(delimiters=("=",), comment_prefixes=("#",))
        parser.optionxform = str
        parser.read(os.path.join(self.usr, "share", "applications", APP_ID + ".desktop"), encoding="utf-8")
        command = parser["Desktop Entry"]["Exec"].split()

        home = os.path.join(self.tmp, "home")
        os.mkdir(home)
        env = self.x.env(TOV_SCALE=str(SCALE), HOME=home,
                         PATH=os.path.join(self.usr, "bin") + os.pathsep + os.environ.get("PATH", ""))
        self.process = subprocess.Popen(command, cwd=home, env=env, stdin=subprocess.DEVNULL,
                                        stdout=subprocess.PIPE, stderr=subprocess.STDOUT, start_new_session=True)
        self.out = xh.Output(self.process.stdout)
        w = self.x.wait_window("Tovarin( - .*)?")  # opens at the first question
        self.x.xdotool("mousemove", "--window", w, 600 * SCALE, 390 * SCALE)
        self.answer("3")  # rows
        self.answer("2")  # columns
        self.click(w, 4, 4)              # cell (0, 0)
        self.click(w, 8 + 4, 8 * 2 + 4)  # cell (1, 2)
        self.click(w, 600, 390, button=3)
        self.out.wait_for("(y/n)")
        self.x.xdotool("type", "y")      # save
        self.answer("pic")               # the name, asked now
        self.type_line("me")             # the author
        try:
            status = self.process.wait(timeout=15)
        except subprocess.TimeoutExpired:
            status = None
        self.out.thread.join(timeout=15)
        output = self.out.text()
        self.assertEqual(status, 0, output)
        self.assertEqual(os.listdir(home), ["pic.dat"], output)
        with open(os.path.join(home, "pic.dat"), "rb") as f:
            self.assertEqual(f.read(), b"pic.dat\r\n  2,  3\r\n40\r\n00\r\n10\r\nme\r\n")


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True)
    parser.add_argument("--app-id", required=True)
    parser.add_argument("--harness", required=True)
    args, rest = parser.parse_known_args()
    BUILD, APP_ID = os.path.abspath(args.build), args.app_id
    sys.path.insert(0, args.harness)
    import xvfb_harness as xh  # noqa: E402
    unittest.main(argv=[sys.argv[0]] + rest)
