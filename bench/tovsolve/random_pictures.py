#!/usr/bin/env python3
"""Runs tovsolve on seeded random pictures and prints, for each size and
density, how many were decided, the time per puzzle as its verdict line gives
it, the CPU time per puzzle (user + system: twice the time, nearly, when the
search and the SAT solver run at once) and the peak memory.

Each picture has cells filled at random with the density asked for; a line
with more than 20 runs has its shortest gaps filled until it has 20, as a
maker capping a noisy picture would. Every puzzle runs in a process of its
own. The puzzles live in a temporary folder, removed afterwards.

  bench/tovsolve/random_pictures.py [--tovsolve PATH] [--limit SECONDS] [--count N]
                                    [--sizes 50x30 80x50 80x80] [--densities 0.35 0.4 0.5 0.6]
                                    [--seed N] [--goal] [--verbose]

With --goal each file also holds its picture as the goal, as a maker's own
file does; the solver then has one solution in hand and looks for a second.
"""
import argparse
import os
import random
import statistics
import subprocess
import sys
import tempfile

from run_bench import LINE, release_build, runs_of

MAXRUNS = 20
# The seconds each puzzle of a size should take at most.
TARGETS = {(50, 30): 1, (80, 50): 10, (80, 80): 30}


def fill_shortest_gap(cells):
    """Fills the shortest gap between two runs of a line given as a list of cells."""
    gaps, start = [], None
    seen_run = False
    for i, filled in enumerate(cells):
        if filled:
            if start is not None and seen_run:
                gaps.append((i - start, start, i))
            start = None
            seen_run = True
        elif start is None:
            start = i
    _, first, end = min(gaps)
    for i in range(first, end):
        cells[i] = True


def capped_picture(width, height, density, seed):
    rng = random.Random(seed)
    cells = [[rng.random() < density for _ in range(width)] for _ in range(height)]
    changed = True
    while changed:
        changed = False
        for row in cells:
            while len(runs_of(row)) > MAXRUNS:
                fill_shortest_gap(row)
                changed = True
        for x in range(width):
            column = [cells[y][x] for y in range(height)]
            if len(runs_of(column)) > MAXRUNS:
                while len(runs_of(column)) > MAXRUNS:
                    fill_shortest_gap(column)
                for y in range(height):
                    cells[y][x] = column[y]
                changed = True
    return cells


def non_text(cells, goal=False):
    width, height = len(cells[0]), len(cells)
    rows = [runs_of(row) for row in cells]
    cols = [runs_of([cells[y][x] for y in range(height)]) for x in range(width)]
    lines = [f"width {width}", f"height {height}", "rows"]
    lines += [",".join(map(str, r)) or "0" for r in rows]
    lines += ["columns"]
    lines += [",".join(map(str, c)) or "0" for c in cols]
    if goal:
        lines += ['goal "' + "".join("1" if filled else "0" for row in cells for filled in row) + '"']
    return "\n".join(lines) + "\n"


def verdict_of_run(tovsolve, limit, arguments, options=()):
    """One tovsolve process on `arguments`: the match of its last verdict line
    (None when it gave none), its CPU seconds (user + system, every thread)
    and its peak memory (MB)."""
    with tempfile.TemporaryFile("w+") as output:
        process = subprocess.Popen([tovsolve, "-j1", "-t", str(limit)] + list(options) + list(arguments),
                                   stdout=output, stderr=subprocess.DEVNULL)
        _, status, usage = os.wait4(process.pid, 0)
        output.seek(0)
        text = output.read()
    if os.waitstatus_to_exitcode(status) == 1:
        sys.exit(f"tovsolve failed on {' '.join(arguments)}")
    last = None
    for line in text.splitlines():
        last = LINE.match(line) or last
    return last, usage.ru_utime + usage.ru_stime, usage.ru_maxrss / 1024


def run_one(tovsolve, path, limit):
    """The verdict, its seconds, CPU seconds and peak memory (MB) of one tovsolve process."""
    match, cpu, peak = verdict_of_run(tovsolve, limit, [path])
    if not match:
        return "?", 0.0, cpu, peak
    return f"{match['verdict']} ({match['how']})", float(match["seconds"]), cpu, peak


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--tovsolve", help="the program to run (default: a Release build in build-release)")
    parser.add_argument("--limit", type=float, default=30, help="seconds a puzzle (default 30)")
    parser.add_argument("--count", type=int, default=20, help="pictures of each size and density (default 20)")
    parser.add_argument("--sizes", nargs="+", default=["50x30", "80x50", "80x80"])
    parser.add_argument("--densities", nargs="+", type=float, default=[0.35, 0.4, 0.5, 0.6])
    parser.add_argument("--seed", type=int, default=1, help="the first seed (default 1)")
    parser.add_argument("--verbose", action="store_true", help="a line for every puzzle")
    parser.add_argument("--goal", action="store_true",
                        help="give each puzzle its picture as the goal, as a maker's own file has it")
    args = parser.parse_args()
    tovsolve = args.tovsolve or release_build()
    given = ", the picture given as the goal" if args.goal else ""
    print(f"random pictures{given}, {args.count} of each, limit {args.limit:g} s; seconds a puzzle")
    print(f"  {'size':<7} {'density':>7} {'decided':>8} {'median':>8} {'slowest':>8} {'target':>7} "
          f"{'over':>5} {'CPU med':>8} {'CPU max':>8} {'peak MB':>8}")
    with tempfile.TemporaryDirectory(prefix="tovsolve-random-") as folder:
        for size in args.sizes:
            width, height = map(int, size.split("x"))
            target = TARGETS.get((width, height), args.limit)
            for density in args.densities:
                times, cpus, memory, decided = [], [], [], 0
                for n in range(args.count):
                    seed = args.seed + n
                    path = os.path.join(folder, f"random-{size}-{density:g}-{seed}.non")
                    with open(path, "w") as out:
                        out.write(non_text(capped_picture(width, height, density, seed * 1000 + width), args.goal))
                    verdict, seconds, cpu, peak = run_one(tovsolve, path, args.limit)
                    decided += not verdict.startswith("undecided")
                    times.append(seconds)
                    cpus.append(cpu)
                    memory.append(peak)
                    if args.verbose:
                        print(f"    {os.path.basename(path):<32} {verdict:<36} {seconds:7.3f} s {cpu:7.3f} CPU s "
                              f"{peak:7.1f} MB")
                over = sum(1 for t in times if t > target)
                print(f"  {size:<7} {density:7.2f} {decided:5d}/{args.count:<2} {statistics.median(times):8.3f} "
                      f"{max(times):8.3f} {target:7g} {over:5d} {statistics.median(cpus):8.3f} {max(cpus):8.3f} "
                      f"{max(memory):8.1f}", flush=True)


if __name__ == "__main__":
    main()
