#!/usr/bin/env python3
"""How closely tovsolve keeps its time limit on puzzles it cannot decide in time.

Makes seeded random puzzles too hard for the limits (50 x 50 and 60 x 60 pictures
half filled, 80 x 80 pictures of clumps), runs tovsolve on them with each limit
and job count asked for, and prints every puzzle's reported time, the whole
run's wall time, and whether each stayed within the limit plus 10 % or 50 ms,
whichever is more. The puzzles live in a temporary folder, removed afterwards.

  bench/tovsolve/time_limits.py [--tovsolve PATH] [--runs LIMIT:JOBS ...] [--count N]
"""
import argparse
import os
import random
import re
import subprocess
import sys
import tempfile
import time

from run_bench import LINE, release_build, runs_of

MAXCLUES = 20


def picture(size, seed, clumps):
    """A size x size picture, half filled; with clumps, cells lean on their neighbours."""
    rng = random.Random(seed)
    cells = [[rng.random() < 0.5 for _ in range(size)] for _ in range(size)]
    if clumps:
        for y in range(size):
            for x in range(1, size):
                if rng.random() < 0.35:
                    cells[y][x] = cells[y][x - 1]
        for y in range(1, size):
            for x in range(size):
                if rng.random() < 0.35:
                    cells[y][x] = cells[y - 1][x]
    return cells


def non_text(cells):
    size = len(cells)
    rows = [runs_of(row) for row in cells]
    cols = [runs_of([cells[y][x] for y in range(size)]) for x in range(size)]
    if max(len(r) for r in rows + cols) > MAXCLUES:
        return None
    lines = [f"width {size}", f"height {size}", "rows"]
    lines += [",".join(map(str, r)) or "0" for r in rows]
    lines += ["columns"]
    lines += [",".join(map(str, c)) or "0" for c in cols]
    return "\n".join(lines) + "\n"


def make_puzzles(folder, count):
    """`count` puzzles of each kind whose lines fit the clue limit."""
    paths = []
    for size, clumps in ((50, False), (60, False), (80, True)):
        made, seed = 0, 0
        while made < count:
            seed += 1
            text = non_text(picture(size, seed, clumps))
            if text is None:
                continue
            path = os.path.join(folder, f"{'clumps' if clumps else 'random'}-{size}-{seed}.non")
            with open(path, "w") as out:
                out.write(text)
            paths.append(path)
            made += 1
    return paths


def within(seconds, limit):
    return seconds <= limit + max(0.1 * limit, 0.05)


def measure(tovsolve, paths, limit, jobs):
    print(f"-t {limit:g} -j {jobs}: {len(paths)} puzzles")
    if jobs == 1:
        runs = [[path] for path in paths]  # each its own run, so its wall time is the puzzle's
    else:
        runs = [paths]
    worst = 0.0
    for batch in runs:
        began = time.monotonic()
        run = subprocess.run([tovsolve, "-t", str(limit), "-j", str(jobs)] + batch, capture_output=True, text=True)
        wall = time.monotonic() - began
        if run.returncode == 1:
            sys.exit("tovsolve failed:\n" + run.stderr)
        for line in run.stdout.splitlines():
            match = LINE.match(line)
            if not match:
                continue
            seconds = float(match["seconds"])
            worst = max(worst, seconds)
            mark = "" if within(seconds, limit) else "  OVER"
            print(f"  {os.path.basename(match['name']):<24} {match['verdict']:<10} {seconds:7.3f} s{mark}")
        if jobs == 1:
            mark = "" if within(wall, limit) else "  OVER"
            print(f"  {'':<24} {'run':<10} {wall:7.3f} s wall{mark}")
        else:
            print(f"  the whole run: {wall:.3f} s wall")
    print(f"  longest puzzle {worst:.3f} s, bound {limit + max(0.1 * limit, 0.05):.3f} s")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--tovsolve", help="the program to run (default: a Release build in build-release)")
    parser.add_argument("--runs", nargs="+", default=["0.5:1", "2:2"],
                        help="limits and job counts as LIMIT:JOBS (default 0.5:1 2:2)")
    parser.add_argument("--count", type=int, default=3, help="puzzles of each kind (default 3)")
    args = parser.parse_args()
    tovsolve = args.tovsolve or release_build()
    with tempfile.TemporaryDirectory(prefix="tovsolve-limits-") as folder:
        paths = make_puzzles(folder, args.count)
        for spec in args.runs:
            if not re.fullmatch(r"[0-9.]+:[0-9]+", spec):
                sys.exit(f"--runs takes LIMIT:JOBS, not {spec}")
            limit, jobs = spec.split(":")
            measure(tovsolve, paths, float(limit), int(jobs))


if __name__ == "__main__":
    main()
