#!/usr/bin/env python3
"""How long a text the input method commits with no X event after it takes
to reach tov's window: from the commit to the X server's picture of the
window changing.

  bench/ime_commit_bench.py [--build DIR] [--count N] [--gap SECONDS]

tov runs under Xvfb with ibus-daemon and the tests' own engine
(tests/support/commit_engine.py), which commits a text when told, with no
key pressed, and notes the time of the commit (CLOCK_MONOTONIC). At new
mode's name prompt it commits 鳥 COUNT times, GAP seconds apart, so that the window has settled into its wait for
events before each. A client of the X server's own, on the DAMAGE extension,
notes when the window is next drawn into; the figures for a commit are the
times from it to the first drawing of the new picture and to its last (one
picture may come as several drawings close together). Under root the input method and tov run as the tests'
unprivileged user, as in the window tests.
"""
import argparse
import fcntl
import os
import statistics
import subprocess
import sys
import time

REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(REPO, "tests", "support"))
import input_method as im  # noqa: E402
import xvfb_harness as xh  # noqa: E402

FRAME_MS = 1000 / 60
TEXT = "鳥"
# Drawings into the window this close together are one picture's; the next
# picture comes a frame later at the soonest.
BURST = 0.004


def read_until(process, text, timeout):
    """tov's output until `text` shows in it; raises when it does not."""
    seen = b""
    deadline = time.monotonic() + timeout
    while text.encode() not in seen:
        if time.monotonic() > deadline:
            raise RuntimeError("tov did not show %r: %s" % (text, seen.decode(errors="replace")))
        try:
            seen += os.read(process.stdout.fileno(), 65536)
        except BlockingIOError:
            time.sleep(0.02)
    return seen


def name_prompt(ime, work, tov):
    """tov in new mode, at the name prompt: its process and window."""
    process = ime.start([tov, "-n"], cwd=work, env=ime.env(TOV_SCALE="1"), stdout=subprocess.PIPE,
                        stderr=subprocess.DEVNULL)
    fcntl.fcntl(process.stdout.fileno(), fcntl.F_SETFL, os.O_NONBLOCK)
    window = ime.x.wait_window("Tovarin")
    ime.x.xdotool("windowfocus", "--sync", window)
    ime.x.xdotool("mousemove", "--window", window, 600, 390)
    for answer in ("2", "2"):  # rows, columns
        ime.x.xdotool("type", answer)
        ime.x.xdotool("key", "Return")
    time.sleep(0.3)
    ime.x.xdotool("click", 3)  # ends the editing loop
    read_until(process, "(y/n)", 10)
    ime.x.xdotool("type", "y")
    read_until(process, ".dat不要) : ", 10)
    return process, window


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default=os.path.join(REPO, "build"))
    parser.add_argument("--count", type=int, default=50)
    parser.add_argument("--gap", type=float, default=1.2,
                        help="seconds between commits (default 1.2: the window waits only for events by then)")
    args = parser.parse_args()
    reason = im.missing(engine=None) or (", ".join(xh.missing_tools()) or None)
    if reason:
        sys.exit("ime_commit_bench: " + reason)
    tov = os.path.join(os.path.abspath(args.build), "bin", "tov")
    user = im.unprivileged_user()
    times, firsts = [], []
    with im.InputMethod(user, engine=None) as ime:
        engine = ime.commit_engine()
        work = os.path.join(ime.home, "work")
        os.mkdir(work)
        ime.own(work)
        process, window = name_prompt(ime, work, tov)
        watcher = xh.DamageWatcher(ime.x.display, window)
        try:
            for n in range(args.count):
                time.sleep(args.gap)
                watcher.drain(0)
                committed = engine.commit(TEXT)
                if committed is None:
                    sys.exit("ime_commit_bench: tov's input context does not have the focus")
                began = watcher.next_change(5)
                if began is None:
                    sys.exit("ime_commit_bench: commit %d did not reach the window within 5 s" % (n + 1))
                # One picture may come as several drawings into the window:
                # it is whole at the last of those that follow closely.
                shown = began
                while (more := watcher.next_change(BURST)) is not None:
                    shown = more
                # The change is the text's: tov echoes it on its standard output.
                read_until(process, TEXT, 5)
                firsts.append((began - committed) / 1e6)
                times.append((shown - committed) / 1e6)
        finally:
            watcher.sock.close()
            process.kill()
            process.wait()
    late = sum(1 for t in times if t > FRAME_MS)
    print("commit to the window's new picture, %d commits with no X event:" % len(times))
    for what, figures in (("first drawn", firsts), ("whole", times)):
        print("  %-11s median %.2f ms, 95th percentile %.2f ms, max %.2f ms, min %.2f ms"
              % (what, statistics.median(figures), statistics.quantiles(figures, n=20)[-1], max(figures),
                 min(figures)))
    print("  %d of %d whole later than one frame (%.1f ms)" % (late, len(times), FRAME_MS))


if __name__ == "__main__":
    main()
