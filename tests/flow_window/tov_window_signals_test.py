"""tov in its window under Xvfb, waiting for an answer, ended by SIGTERM or
SIGHUP: it ends as the break does, its screens dumped, with the signal's usual
status.

    tov_window_signals_test.py --tov PATH [unittest options]
"""

import argparse
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True
# The X server harness the window tests share lives beside them.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "support"))
import xvfb_harness as xh  # noqa: E402

TOV = None


class TovWindowSignalsTest(xh.XvfbTestCase):
    def test_a_signal_at_a_question_ends_with_the_dumps(self):
        for sent in (signal.SIGTERM, signal.SIGHUP):
            with self.subTest(signal=sent.name):
                workdir = tempfile.mkdtemp(prefix="tov-window-signals-")
                try:
                    screen = os.path.join(workdir, "screen.png")
                    text = os.path.join(workdir, "text.txt")
                    process = subprocess.Popen([TOV, "-n", "pic"], cwd=workdir,
                                               env=self.x.env(TOV_SCREEN=screen, TOV_TEXT=text),
                                               stdout=subprocess.PIPE, stderr=subprocess.PIPE)
                    try:
                        self.x.wait_window("Tovarin")  # opens at the first question, and waits there
                        process.send_signal(sent)
                        out, err = process.communicate(timeout=15)
                    finally:
                        if process.poll() is None:
                            process.kill()
                            process.communicate()
                    self.assertEqual(process.returncode, 128 + sent, err.decode())
                    with open(text, encoding="utf-8") as f:
                        self.assertIn("縦 マス数", f.read())
                    with open(screen, "rb") as f:
                        self.assertEqual(f.read(8), b"\x89PNG\r\n\x1a\n")
                finally:
                    shutil.rmtree(workdir, ignore_errors=True)


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--tov", required=True)
    args, rest = parser.parse_known_args()
    TOV = os.path.abspath(args.tov)
    unittest.main(argv=[sys.argv[0]] + rest)
