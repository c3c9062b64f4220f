"""Japanese typed through a real input method: IBus with Mozc under Xvfb.
New mode's name prompt takes `tori`, converted to 鳥 and committed, and the
saved picture's title is its Shift-JIS bytes. A commit reaches the screen
while the key that made it is still held, with no X event after it.

Mozc will not run as root, so under root the X server, the session bus,
ibus-daemon and tov run as an unprivileged user the test makes (useradd).
Where that cannot be, the test is skipped with its reason (status 77, which
ctest reports as skipped).

    tov_window_ime_test.py --tov PATH [unittest options]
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

# Mozc's toggle between direct input and hiragana, and its keysym.
TOGGLE = "Zenkaku_Hankaku"
TOGGLE_KEYSYM = 0xFF2A


class TovWindowInputMethodTest(im.InputMethodTest):
    def type_line(self, text):
        self.xdotool("type", "--delay", 30, text)
        self.xdotool("key", "Return")


    def test_tori_converted_at_the_name_prompt_saves_a_title_of_its_shift_jis_bytes(self):
        # The X server's keymap has no key for the toggle: one is bound for
        # it before tov reads the keymap.
        with xh.XConnection(self.ime.x.display) as x:
            x.bind_keysym(TOGGLE_KEYSYM)
        self.tov = self.ime.start([self.tov_program, "-n"], cwd=self.work, env=self.ime.env(TOV_SCALE="1"),
                                  stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        fcntl.fcntl(self.tov.stdout.fileno(), fcntl.F_SETFL, os.O_NONBLOCK)
        window = self.ime.x.wait_window("Tovarin")
        self.xdotool("windowfocus", "--sync", window)
        self.xdotool("mousemove", "--window", window, 600, 390)
        self.type_line("2")  # rows
        self.assertTrue(self.output_shows(":2\n", 0, 10), self.seen.decode(errors="replace"))
        after = len(self.seen)
        self.type_line("2")  # columns: a click made before tov takes them is lost at the prompt
        self.assertTrue(self.output_shows("2\n", after, 10), self.seen.decode(errors="replace"))
        self.xdotool("click", 3)  # ends the editing loop
        self.assertTrue(self.output_shows("(y/n)", 0, 10), self.seen.decode(errors="replace"))
        self.xdotool("type", "y")  # save
        self.assertTrue(self.output_shows(".dat不要) : ", 0, 10), self.seen.decode(errors="replace"))

        # The prompt is printed before the window takes text from the input
        # method; a slower build needs a moment more.
        time.sleep(1)
        self.xdotool("key", TOGGLE)  # Mozc on: hiragana
        # Mozc's server starts at its first use, slowly on a busy machine:
        # the keys wait until it runs, and a moment more for it to answer.
        deadline = time.monotonic() + 20
        while subprocess.run(["pgrep", "-u", str(self.ime.user.pw_uid), "-f", "mozc_server"],
                             capture_output=True).returncode != 0:
            self.assertLess(time.monotonic(), deadline, "Mozc's server did not start")
            time.sleep(0.1)
        time.sleep(1.5)
        self.xdotool("type", "--delay", 50, "tori")
        self.xdotool("key", "space")  # converted: 鳥
        time.sleep(1)
        before = len(self.read_output())
        self.assertNotIn("鳥".encode(), self.seen[before:])
        # Return down commits the conversion; held, no X event follows it.
        self.xdotool("keydown", "Return")
        shown = self.output_shows("鳥", before, 5)
        self.xdotool("keyup", "Return")
        self.assertTrue(shown, "the committed text waited for the next X event: " + self.seen[before:].decode(errors="replace"))

        time.sleep(0.3)
        self.xdotool("key", "Return")  # ends the name
        self.assertTrue(self.output_shows("著作者名", before, 10), self.seen.decode(errors="replace"))
        self.xdotool("key", TOGGLE)  # Mozc off for the author
        time.sleep(0.3)
        self.type_line("me")
        out, err = self.tov.communicate(timeout=15)
        self.assertEqual(self.tov.returncode, 0, err.decode(errors="replace"))
        with open(os.path.join(self.work, "鳥.dat"), "rb") as f:
            self.assertEqual(f.read().split(b"\r\n")[0], b"\x92\xb9.dat")


if __name__ == "__main__":
    im.main()
