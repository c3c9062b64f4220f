#!/usr/bin/env python3
"""Every benchmark puzzle in a tovsolve process of its own, its CPU time
taken from wait4 (user + system, every thread of the process), and for each
set: the total CPU, the median and the largest, how many are undecided and
the largest peak memory.

Sets (all of them unless --sets names some):
  taai    the 1000 TAAI 2011 puzzles (25 x 25), read where they lie, each
          written alone to a temporary question file; limit 60 s
  random  200 random pictures: 25 x 25 and 30 x 30, densities 0.45, 0.5,
          0.55, 0.6 and 0.65, 20 of each; limit 10 s
  wide    12 random pictures of 80 x 50, densities 0.35, 0.4, 0.45 and 0.5,
          3 of each, lines capped at 20 runs; limit 20 s
  start   a 1 x 1 puzzle solved 200 times one after another: the start-up

--save FILE keeps every verdict (and its CPU) as JSON; --compare FILE reads
such a file and lists every puzzle whose verdict differs from it, and the
CPU of both runs side by side. The puzzles made live in a temporary folder,
removed afterwards.

  bench/tovsolve/cpu_bench.py [--tovsolve PATH] [-j N] [--sets taai random wide start]
                              [--first N] [--option ARG ...] [--save FILE] [--compare FILE]
                              [--data DIR]
"""
import argparse
import concurrent.futures
import json
import os
import statistics
import sys
import tempfile

from random_pictures import capped_picture, non_text, verdict_of_run
from run_bench import release_build

LIMITS = {"taai": 60, "random": 10, "wide": 20, "start": 10}


def run_one(tovsolve, limit, arguments, options=()):
    """One tovsolve process: its verdict, how it was decided, CPU seconds and peak MB."""
    match, cpu, peak = verdict_of_run(tovsolve, limit, arguments, options)
    verdict, how = (match["verdict"], match["how"]) if match else ("?", "")
    return {"verdict": verdict, "how": how, "cpu": cpu, "peak": peak}


def taai_questions(data, first):
    """The TAAI puzzles, the first `first` of them (all for 0): (number, its
    lines of the question file, "$" line first)."""
    questions = []
    with open(os.path.join(data, "taai2011", "question.txt")) as source:
        for line in source:
            if line.startswith("$"):
                if first and len(questions) >= first:
                    break
                questions.append((line[1:].strip(), []))
            if questions:
                questions[-1][1].append(line)
    return questions


def taai_puzzles(data, folder, first):
    """Each TAAI puzzle as a question file of its own: (name, arguments)."""
    puzzles = []
    for number, lines in taai_questions(data, first):
        path = os.path.join(folder, f"taai-{number}.txt")
        with open(path, "w") as out:
            out.writelines(lines)
        puzzles.append((f"taai #{number}", ["--taai", path]))
    return puzzles


def random_puzzles(folder, sizes, densities, count):
    """Seeded random pictures, lines of more than 20 runs capped (none of 30
    cells or fewer has that many)."""
    puzzles = []
    for width, height in sizes:
        for density in densities:
            for seed in range(1, count + 1):
                name = f"random-{width}x{height}-{density:g}-{seed}"
                path = os.path.join(folder, name + ".non")
                with open(path, "w") as out:
                    out.write(non_text(capped_picture(width, height, density, seed * 1000 + width)))
                puzzles.append((name, [path]))
    return puzzles


def start_puzzles(folder, count):
    path = os.path.join(folder, "one.non")
    with open(path, "w") as out:
        out.write("width 1\nheight 1\nrows\n1\ncolumns\n1\n")
    return [(f"1 x 1 run {n + 1}", [path]) for n in range(count)]


def run_set(tovsolve, puzzles, limit, jobs, options):
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        results = pool.map(lambda puzzle: run_one(tovsolve, limit, puzzle[1], options), puzzles)
        return {name: result for (name, _), result in zip(puzzles, results)}


def summary(label, limit, results):
    cpus = sorted(results.items(), key=lambda item: item[1]["cpu"])
    counts = {}
    for result in results.values():
        counts[result["verdict"]] = counts.get(result["verdict"], 0) + 1
    slowest, worst = cpus[-1]
    print(f"{label}: {len(results)} puzzles, one process each, limit {limit:g} s")
    print(f"  total CPU    {sum(r['cpu'] for r in results.values()):10.3f} s")
    print(f"  median CPU   {statistics.median(r['cpu'] for r in results.values()) * 1000:10.3f} ms")
    print(f"  max CPU      {worst['cpu']:10.3f} s   ({slowest}: {worst['verdict']}, {worst['how']})")
    print(f"  undecided    {counts.get('undecided', 0):10d}")
    print(f"  peak memory  {max(r['peak'] for r in results.values()):10.1f} MB")
    print("  verdicts     " + ", ".join(f"{v} {n}" for v, n in sorted(counts.items())), flush=True)


def compare(saved, results):
    changed = [(name, saved[name], result) for name, result in results.items()
               if name in saved and saved[name]["verdict"] != result["verdict"]]
    missing = sum(1 for name in results if name not in saved)
    print(f"  against the saved run: {len(changed)} verdicts differ" +
          (f", {missing} puzzles not in it" if missing else ""))
    for name, before, after in changed:
        print(f"    {name}: {before['verdict']} ({before['cpu']:.3f} s) -> {after['verdict']} ({after['cpu']:.3f} s)")
    common = [name for name in results if name in saved]
    if common:
        print(f"  CPU of the puzzles in both: {sum(saved[n]['cpu'] for n in common):.3f} s saved, "
              f"{sum(results[n]['cpu'] for n in common):.3f} s now")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--tovsolve", help="the program to run (default: a Release build in build-release)")
    parser.add_argument("-j", "--jobs", type=int, default=1,
                        help="processes at once (default 1; the CPU of each is its own whatever the number)")
    parser.add_argument("--sets", nargs="+", choices=("taai", "random", "wide", "start"),
                        default=["taai", "random", "wide", "start"])
    parser.add_argument("--first", type=int, default=0, help="only the first N TAAI puzzles")
    parser.add_argument("--option", action="append", default=[], metavar="ARG",
                        help="an argument more for tovsolve, before the puzzle (--option=--sat-after=200); "
                             "may be given again")
    parser.add_argument("--save", help="write every verdict and its CPU to this JSON file")
    parser.add_argument("--compare", help="a JSON file of an earlier --save to compare the verdicts with")
    parser.add_argument("--data", default=os.environ.get("TOV_BENCH_DATA", "/work/shared/bench"),
                        help="folder of the benchmark sets (default $TOV_BENCH_DATA or /work/shared/bench)")
    args = parser.parse_args()
    if "taai" in args.sets and not os.path.isdir(args.data):
        sys.exit(f"no benchmark sets in {args.data}")
    tovsolve = args.tovsolve or release_build()
    saved = {}
    if args.compare:
        with open(args.compare) as source:
            saved = json.load(source)
    everything = {}
    with tempfile.TemporaryDirectory(prefix="tovsolve-cpu-") as folder:
        for which in args.sets:
            if which == "taai":
                label, puzzles = "TAAI 2011", taai_puzzles(args.data, folder, args.first)
            elif which == "random":
                label = "random 25 x 25 and 30 x 30, densities 0.45 to 0.65"
                puzzles = random_puzzles(folder, [(25, 25), (30, 30)], [0.45, 0.5, 0.55, 0.6, 0.65], 20)
            elif which == "wide":
                label = "random 80 x 50, densities 0.35 to 0.5, at most 20 runs a line"
                puzzles = random_puzzles(folder, [(80, 50)], [0.35, 0.4, 0.45, 0.5], 3)
            else:
                label, puzzles = "start-up, 1 x 1", start_puzzles(folder, 200)
            # Start-up is measured one process at a time, so that nothing else
            # of this run competes with it.
            results = run_set(tovsolve, puzzles, LIMITS[which], 1 if which == "start" else args.jobs, args.option)
            summary(label, LIMITS[which], results)
            if which == "start":
                print(f"  fastest      {min(r['cpu'] for r in results.values()) * 1000:10.3f} ms")
            if saved and which != "start":
                compare(saved, results)
            print()
            if which != "start":
                everything.update(results)
    if args.save:
        with open(args.save, "w") as out:
            json.dump(everything, out, indent=0, sort_keys=True)


if __name__ == "__main__":
    main()
