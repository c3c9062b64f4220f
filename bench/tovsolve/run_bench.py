#!/usr/bin/env python3
"""Runs tovsolve's release build over the benchmark puzzles and prints a table.

TAAI 2011 (1000 puzzles of 25 x 25): the verdict counts, total and median time,
and the ten slowest. The webpbn sample: each puzzle's verdict and time, with
those slower than a second marked. Puzzles are read where they lie; nothing is
copied.

  bench/tovsolve/run_bench.py [--tovsolve PATH] [--limit SECONDS] [--first N]
                              [--data DIR] [--only taai|webpbn]
"""
import argparse
import os
import re
import resource
import statistics
import subprocess
import sys
import tempfile

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
LINE = re.compile(r"^(?P<name>.*): (?P<verdict>unique|multiple|none|undecided) \((?P<how>.*), (?P<seconds>[0-9.]+) s\)$")


# The lengths of the runs of filled cells in a line, first run first.
def runs_of(cells):
    runs, length = [], 0
    for filled in cells:
        if filled:
            length += 1
        elif length:
            runs.append(length)
            length = 0
    if length:
        runs.append(length)
    return runs


def release_build():
    build = os.path.join(REPO, "build-release")
    subprocess.run(["cmake", "-S", REPO, "-B", build, "-DCMAKE_BUILD_TYPE=Release"], check=True,
                   stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", build, "-j2", "--target", "tovsolve"], check=True,
                   stdout=subprocess.DEVNULL)
    return os.path.join(build, "bin", "tovsolve")


def solve(tovsolve, limit, arguments):
    """Runs tovsolve one puzzle at a time; returns the parsed lines and its CPU seconds."""
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    run = subprocess.run([tovsolve, "-j1", "-t", str(limit)] + arguments, capture_output=True, text=True)
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    if run.returncode == 1:
        sys.exit("tovsolve failed:\n" + run.stderr)
    results = []
    for line in run.stdout.splitlines():
        match = LINE.match(line)
        if match:
            results.append((match["name"], match["verdict"], match["how"], float(match["seconds"])))
    cpu = (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)
    return results, cpu


def first_puzzles(path, count):
    """The first `count` puzzles of a TAAI question file, as a temporary file."""
    kept, seen = [], 0
    with open(path) as source:
        for line in source:
            if line.startswith("$"):
                seen += 1
            if seen > count:
                break
            kept.append(line)
    handle = tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False)
    handle.writelines(kept)
    handle.close()
    return handle.name


def taai(tovsolve, data, limit, first):
    question = os.path.join(data, "taai2011", "question.txt")
    path = first_puzzles(question, first) if first else question
    try:
        results, cpu = solve(tovsolve, limit, ["--taai", path])
    finally:
        if path != question:
            os.unlink(path)
    times = [r[3] for r in results]
    counts = {v: sum(1 for r in results if r[1] == v) for v in ("unique", "multiple", "none", "undecided")}
    print(f"TAAI 2011: {len(results)} puzzles, limit {limit} s a puzzle, one at a time")
    print("  verdict      count")
    for verdict, count in counts.items():
        print(f"  {verdict:<12} {count:5d}")
    print(f"  decided      {len(results) - counts['undecided']:5d} of {len(results)}")
    print(f"  total        {sum(times):9.2f} s   (process CPU {cpu:.2f} s)")
    print(f"  median       {statistics.median(times):9.4f} s")
    print(f"  mean         {statistics.mean(times):9.4f} s")
    methods = {}
    for r in results:
        kind = "SAT" if "SAT" in r[2] else r[2] if r[2] in ("line logic", "probing") else "search"
        methods[kind] = methods.get(kind, 0) + 1
    print("  decided by   " + ", ".join(f"{k} {v}" for k, v in sorted(methods.items())))
    print("  slowest ten:")
    for name, verdict, how, seconds in sorted(results, key=lambda r: -r[3])[:10]:
        print(f"    #{name.rsplit('#', 1)[-1]:<8} {verdict:<10} {seconds:8.3f} s  ({how})")


def webpbn(tovsolve, data, limit):
    folder = os.path.join(data, "webpbn")
    files = sorted(os.path.join(folder, f) for f in os.listdir(folder) if f.endswith(".non"))
    results, cpu = solve(tovsolve, limit, files)
    print(f"webpbn sample: {len(results)} puzzles (process CPU {cpu:.2f} s)")
    for name, verdict, how, seconds in results:
        mark = "  SLOWER THAN 1 s" if seconds > 1 else ""
        print(f"  {os.path.basename(name):<32} {verdict:<10} {seconds:8.3f} s  ({how}){mark}")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--tovsolve", help="the program to run (default: a Release build in build-release)")
    parser.add_argument("--limit", type=float, default=60, help="seconds a puzzle (default 60)")
    parser.add_argument("--first", type=int, default=0, help="only the first N TAAI puzzles")
    parser.add_argument("--data", default=os.environ.get("TOV_BENCH_DATA", "/work/shared/bench"),
                        help="folder of the benchmark sets (default $TOV_BENCH_DATA or /work/shared/bench)")
    parser.add_argument("--only", choices=("taai", "webpbn"))
    args = parser.parse_args()
    if not os.path.isdir(args.data):
        sys.exit(f"no benchmark sets in {args.data}")
    tovsolve = args.tovsolve or release_build()
    if args.only != "taai":
        webpbn(tovsolve, args.data, args.limit)
        print()
    if args.only != "webpbn":
        taai(tovsolve, args.data, args.limit, args.first)


if __name__ == "__main__":
    main()
