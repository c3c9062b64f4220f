#!/usr/bin/env python3
"""How much memory tovsolve --taai takes as the file grows.

Writes TAAI question files of one-cell puzzles (filled and empty in turn) of
each size asked for, runs tovsolve on each, and prints the exit status, the
wall time and the peak resident memory (by GNU time). Then the same for the TAAI 2011
question file (1000 puzzles of 25 x 25), read where it lies, when the
benchmark sets are there. The one-cell files live in a temporary folder,
removed afterwards. A file beyond tovsolve's read limit for TAAI files is
refused, so its figure is that of the refusal.

  bench/tovsolve/taai_memory.py [--tovsolve PATH] [--sizes MIB,...] [--jobs N]
                                [--limit SECONDS] [--data DIR]
"""
import argparse
import os
import subprocess
import sys
import tempfile
import time

from run_bench import release_build

# GNU time tells the peak of the program alone, not of this script that
# starts it.
TIME = "/usr/bin/time"


def one_cell_file(path, size):
    """Fills `path` with one-cell puzzles up to `size` bytes; returns how many."""
    count, written = 0, 0
    with open(path, "w") as out:
        while True:
            part = f"${count + 1}\n" + ("1\n1\n" if count % 2 == 0 else "0\n0\n")
            if written + len(part) > size:
                return count
            out.write(part)
            written += len(part)
            count += 1


def measure(arguments):
    """Runs tovsolve under GNU time; returns its exit status, wall seconds and peak resident MiB."""
    with tempfile.NamedTemporaryFile("r") as report:
        start = time.monotonic()
        run = subprocess.run([TIME, "-q", "-f", "%M", "-o", report.name] + arguments, stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL)
        seconds = time.monotonic() - start
        return run.returncode, seconds, int(report.read().split()[-1]) / 1024


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--tovsolve", help="the program to run (default: a Release build in build-release)")
    parser.add_argument("--sizes", default="1,4,16", help="sizes of the one-cell files in MiB (default 1,4,16)")
    parser.add_argument("--jobs", type=int, default=1, help="tovsolve's -j (default 1)")
    parser.add_argument("--limit", type=float, default=10, help="seconds a puzzle of TAAI 2011 (default 10)")
    parser.add_argument("--data", default=os.environ.get("TOV_BENCH_DATA", "/work/shared/bench"),
                        help="folder of the benchmark sets (default $TOV_BENCH_DATA or /work/shared/bench)")
    args = parser.parse_args()
    if not os.access(TIME, os.X_OK):
        sys.exit(f"{TIME} (GNU time) is needed to measure the peak memory")
    tovsolve = args.tovsolve or release_build()
    jobs = ["-j", str(args.jobs)]
    print(f"tovsolve --taai, -j {args.jobs}")
    print(f"  {'file':<28} {'puzzles':>9} {'status':>6} {'wall s':>8} {'peak MiB':>9}")
    with tempfile.TemporaryDirectory() as folder:
        for size in args.sizes.split(","):
            path = os.path.join(folder, f"cells-{size}MiB.txt")
            count = one_cell_file(path, int(float(size) * (1 << 20)))
            status, seconds, peak = measure([tovsolve] + jobs + ["--taai", path])
            print(f"  {os.path.basename(path):<28} {count:>9} {status:>6} {seconds:>8.2f} {peak:>9.1f}")
            os.remove(path)
    question = os.path.join(args.data, "taai2011", "question.txt")
    if os.path.isfile(question):
        status, seconds, peak = measure([tovsolve] + jobs + ["-t", str(args.limit), "--taai", question])
        print(f"  {'TAAI 2011 (-t ' + str(args.limit) + ')':<28} {1000:>9} {status:>6} {seconds:>8.2f} {peak:>9.1f}")
    else:
        print(f"  (no TAAI 2011 question file in {args.data})", file=sys.stderr)


if __name__ == "__main__":
    main()
