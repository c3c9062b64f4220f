"""The window host in a real window under Xvfb, driven by xdotool: what the
program reads from the mouse and the keyboard, what the window shows (pixel
for pixel against the headless machine's dumps of the same run), closing,
the break, and the ends of a run.

    window_test.py --probe PATH [unittest options, e.g. -k close]
"""

import argparse
import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "support"))
import xvfb_harness as xh  # noqa: E402

PROBE = None
SCALE = 2

# The input scenario as the headless machine replays it; the window test
# types and clicks the same.
INPUT_SCRIPT = """\
click 100 300
click 639 399
rclick 0 0
line hello world
line 鳥の絵
key esc
key tab
key bs
key ctrl-c
key q
"""


class Probe:
    """The probe program running one scenario, its log followed through a
    FIFO: each line it logs wakes the test that waits on it."""

    def __init__(self, workdir, scenario, env):
        self.log_path = os.path.join(workdir, scenario + ".log")
        if os.path.exists(self.log_path):  # a run of the same scenario before
            os.unlink(self.log_path)
        os.mkfifo(self.log_path)
        # Open before the probe starts, so that its open for writing does not
        # wait; without a writer yet the FIFO is not ready for reading.
        self.fifo = os.open(self.log_path, os.O_RDONLY | os.O_NONBLOCK)
        self.read_lines, self.partial = [], b""
        self.process = subprocess.Popen([PROBE, self.log_path, scenario], env=env, cwd=workdir,
                                        stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)

    def log(self):
        """The lines the probe has logged so far."""
        while True:
            try:
                chunk = os.read(self.fifo, 65536)
            except BlockingIOError:
                break
            if not chunk:
                break
            *lines, self.partial = (self.partial + chunk).split(b"\n")
            self.read_lines += [line.decode("utf-8") for line in lines]
        return list(self.read_lines)

    def wait_log(self, line, timeout=15):
        deadline = time.monotonic() + timeout
        while line not in self.log():
            left = deadline - time.monotonic()
            if left <= 0 or self.process.poll() is not None:
                raise AssertionError("the probe never logged %r; log: %r" % (line, self.log()))
            # Ready at a line logged, and for good once the probe has ended.
            select.select([self.fifo], [], [], left)

    def finish(self, timeout=15):
        """(status, stdout, stderr) once the probe has ended."""
        out, err = self.process.communicate(timeout=timeout)
        return self.process.returncode, out, err

    def kill(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.communicate()
        os.close(self.fifo)


def run_headless(workdir, scenario, script):
    """The scenario on the headless machine: (log, screen PNG, text dump)."""
    script_path = os.path.join(workdir, scenario + ".script")
    with open(script_path, "w", encoding="utf-8") as f:
        f.write(script)
    screen = os.path.join(workdir, scenario + "-headless.png")
    text = os.path.join(workdir, scenario + "-headless.txt")
    log = os.path.join(workdir, scenario + "-headless.log")
    env = dict(os.environ, TOV_INPUT=script_path, TOV_SCREEN=screen, TOV_TEXT=text)
    subprocess.run([PROBE, log, scenario], env=env, cwd=workdir, capture_output=True, timeout=60)
    with open(log, encoding="utf-8") as f:
        return f.read().splitlines(), screen, text


class WindowTest(xh.XvfbTestCase):

    def setUp(self):
        self.workdir = tempfile.mkdtemp(prefix="window-test-")
        self.probes = []

    def tearDown(self):
        for p in self.probes:
            p.kill()
        shutil.rmtree(self.workdir, ignore_errors=True)

    def start(self, scenario, **env):
        self.x.wait_no_window("Tovarin")  # the last probe's, so that it is not taken for this one's
        p = Probe(self.workdir, scenario, self.x.env(**env))
        self.probes.append(p)
        return p

    def click(self, probe, window, x, y, at, button=1):
        """Moves to window pixel (x, y), waits until the probe has read the
        position there (`at`, in screen pixels), then clicks: the program
        reads position and buttons in separate calls, as on its own machine."""
        self.x.xdotool("mousemove", "--window", window, x, y)
        probe.wait_log("at %d %d" % at)
        self.x.xdotool("click", button)

    def assert_shows(self, window, expected, origin=(0, 0), timeout=5):
        """The window shows `expected` at SCALE with its top left at `origin`
        (retried briefly: a picture is presented within a frame)."""
        shot = self.x.wait_picture(window, lambda shot: not xh.screen_differences(shot, expected, SCALE, origin),
                                   timeout)
        wrong = xh.screen_differences(shot, expected, SCALE, origin)
        if wrong:
            kept = tempfile.mkdtemp(prefix="window-test-failure-")
            shot.write_png(os.path.join(kept, "window.png"))
            expected.write_png(os.path.join(kept, "expected.png"))
            self.fail("the window differs from the headless dump at %r (pictures in %s)" % (wrong, kept))
        return shot

    # -- input: mouse, keyboard, picture -------------------------------------

    def test_input_mouse_keys_and_picture_match_the_headless_machine(self):
        headless_log, screen, text = run_headless(self.workdir, "input", INPUT_SCRIPT)
        expected = xh.expected_screen(screen, text)
        p = self.start("input", TOV_SCALE=str(SCALE))
        p.wait_log("polling")
        w = self.x.wait_window("Tovarin")
        self.assertEqual(self.x.geometry(w)[2:], (640 * SCALE, 400 * SCALE))

        self.click(p, w, 100 * SCALE, 300 * SCALE, at=(100, 300))
        p.wait_log("left 100 300")

        # Larger than the picture: letterboxed at the same whole scale, and a
        # pointer over the bars reads as the nearest edge of the screen.
        self.x.xdotool("windowsize", "--sync", w, 1400, 1000)
        origin = ((1400 - 640 * SCALE) // 2, (1000 - 400 * SCALE) // 2)
        self.click(p, w, 1395, 995, at=(639, 399))
        p.wait_log("left 639 399")
        self.click(p, w, 5, 5, at=(0, 0), button=3)
        p.wait_log("right 0 0")

        self.x.xdotool("type", "--delay", 20, "hello world")
        self.x.xdotool("key", "Return")
        p.wait_log("line hello world")
        # xdotool binds each such character to a spare key only while typing
        # it; a slow client (a sanitized build on a busy machine) must look
        # the key up in time, and 100 ms a character was once too little.
        self.x.xdotool("type", "--delay", 400, "鳥の絵")
        self.x.xdotool("key", "Return")
        p.wait_log("line 鳥の絵")
        self.x.xdotool("key", "--delay", 20, "Escape", "Tab", "BackSpace", "ctrl+c")
        p.wait_log("ready")

        shot = self.assert_shows(w, expected, origin)
        bars = {shot.at(x, y) for x, y in [(0, 0), (origin[0] - 1, 500), (700, origin[1] - 1), (1399, 999)]}
        self.assertEqual(bars, {(0, 0, 0)})

        self.x.xdotool("type", "q")
        status, out, err = p.finish()
        self.assertEqual(status, 0, err)
        without_moves = lambda log: [line for line in log if not line.startswith("at ")]
        self.assertEqual(without_moves(p.log()), without_moves(headless_log))
        self.assertIn("鳥の絵を描く", out)

    def test_input_bursts_of_clicks_are_each_read_once_where_they_were_made(self):
        p = self.start("clicks", TOV_SCALE=str(SCALE))
        p.wait_log("polling")
        w = self.x.wait_window("Tovarin")
        bursts = [(20, 20, 1), (100, 20, 2), (36, 300, 5), (600, 390, 9), (8, 8, 3)]
        for x, y, clicks in bursts:
            self.x.xdotool("mousemove", "--window", w, x * SCALE, y * SCALE,
                           "click", "--repeat", clicks, "--delay", 1, 1)
        self.x.xdotool("click", 3)
        p.wait_log("done")
        status, _, err = p.finish()
        self.assertEqual(status, 0, err)
        lefts = [line for line in p.log() if line.startswith("left ")]
        self.assertEqual(lefts, ["left %d %d" % (x, y) for x, y, clicks in bursts for _ in range(clicks)])

    # -- close: the window's close button and the break ----------------------

    def test_close_first_ends_editing_again_is_the_break(self):
        p = self.start("close")
        p.wait_log("polling")
        w = self.x.wait_window("Tovarin")
        self.x.close_window(w)
        p.wait_log("prompt")
        self.assertTrue(any(line.startswith("right ") for line in p.log()), p.log())
        self.assertEqual(self.x.windows("Tovarin"), [w], "the first close keeps the window")
        self.x.close_window(w)
        status, _, err = p.finish()
        self.assertEqual(status, 130, err)

    def test_close_at_prompt_is_the_break_at_each_scale(self):
        cases = [  # TOV_SCALE, window size, warning on standard error
            (None, (1920, 1200), None),  # the largest that fits the 2048 x 1536 screen
            ("1", (640, 400), None),
            ("3", (1920, 1200), None),
            ("zero", (1920, 1200), "TOV_SCALE=zero"),
        ]
        for scale, size, warning in cases:
            with self.subTest(scale=scale):
                env = {"TOV_SCALE": scale} if scale else {}
                p = self.start("prompt", **env)
                p.wait_log("prompt")
                w = self.x.wait_window("Tovarin")
                self.assertEqual(self.x.geometry(w)[2:], size)
                self.x.close_window(w)
                status, _, err = p.finish()
                self.assertEqual(status, 130, err)
                if warning:
                    self.assertIn(warning, err)
                else:
                    self.assertNotIn("TOV_SCALE", err)

    def test_close_ctrl_c_typed_at_a_line_prompt_is_the_break(self):
        p = self.start("prompt")
        p.wait_log("prompt")
        w = self.x.wait_window("Tovarin")
        self.x.xdotool("mousemove", "--window", w, 10, 10)
        self.x.xdotool("type", "ab")
        self.x.xdotool("key", "ctrl+c")
        status, out, err = p.finish()
        self.assertEqual(status, 130, err)
        self.assertNotIn("line", " ".join(p.log()))

    def test_close_interrupt_signal_is_the_break(self):
        p = self.start("close")
        p.wait_log("polling")
        self.x.wait_window("Tovarin")
        p.process.send_signal(signal.SIGINT)
        status, _, err = p.finish()
        self.assertEqual(status, 130, err)

    # -- exit: how a run ends with the window --------------------------------

    def exit_status_one_keeps_the_final_screen_until(self, dismiss):
        _, screen, text = run_headless(self.workdir, "fail", "")
        expected = xh.expected_screen(screen, text)
        p = self.start("fail", TOV_SCALE=str(SCALE))
        p.wait_log("failing")
        w = self.x.wait_window("Tovarin")
        self.x.xdotool("mousemove", "--window", w, 10, 10)
        self.assert_shows(w, expected)
        # A run that waits keeps drawing its window: made larger, the window
        # shows the final screen again, letterboxed.
        self.x.xdotool("windowsize", "--sync", w, 1400, 1000)
        self.assert_shows(w, expected, ((1400 - 640 * SCALE) // 2, (1000 - 400 * SCALE) // 2))
        self.assertIsNone(p.process.poll(), "the run ended without waiting")
        dismiss(w)
        status, out, _ = p.finish()
        self.assertEqual(status, 1)
        self.assertIn("が開けません", out)
        self.assertEqual(self.x.windows("Tovarin"), [])

    # One test a way of dismissing, so that they run side by side.
    def test_exit_status_one_keeps_the_final_screen_until_a_key(self):
        self.exit_status_one_keeps_the_final_screen_until(lambda w: self.x.xdotool("key", "space"))

    def test_exit_status_one_keeps_the_final_screen_until_a_click(self):
        self.exit_status_one_keeps_the_final_screen_until(lambda w: self.x.xdotool("click", 1))

    def test_exit_status_one_keeps_the_final_screen_until_closed(self):
        self.exit_status_one_keeps_the_final_screen_until(lambda w: self.x.close_window(w))

    def test_exit_before_reading_opens_no_window(self):
        p = self.start("quick")
        p.wait_log("quick")
        self.assertEqual(self.x.windows("Tovarin"), [])
        status, out, err = p.finish()
        self.assertEqual(status, 0, err)
        self.assertIn("usage: probe", out)

    # -- display: when no window can be opened -------------------------------

    def test_display_missing_or_font_missing_is_a_graphics_error(self):
        cases = [  # environment changes, what standard error names
            ({"DISPLAY": None}, "TOV_INPUT"),
            ({"TOV_FONT": os.path.join(self.workdir, "no-such-font.hex")}, "no-such-font.hex"),
        ]
        for change, named in cases:
            with self.subTest(named=named):
                env = self.x.env()
                for k, v in change.items():
                    if v is None:
                        env.pop(k, None)
                    else:
                        env[k] = v
                log = os.path.join(self.workdir, "display.log")
                result = subprocess.run([PROBE, log, "input"], env=env, capture_output=True, text=True,
                                        timeout=30)
                self.assertEqual(result.returncode, 1, result.stderr)
                self.assertEqual(result.stdout, "Graphics error!\n")
                self.assertIn(named, result.stderr)


if __name__ == "__main__":
    parser = argparse.ArgumentParser(add_help=False)
    parser.add_argument("--probe", required=True)
    known, rest = parser.parse_known_args()
    PROBE = os.path.abspath(known.probe)
    unittest.main(argv=[sys.argv[0], *rest], verbosity=2)
