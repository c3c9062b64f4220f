#!/usr/bin/env python3
"""Runs tovsolve --fix on every `multiple` picture among random 25 x 25 and
30 x 30 pictures, made from a fixed seed, and prints how many were mended
within the time each, and the median and largest number of cells changed.

  bench/tovsolve/fix_bench.py [--build DIR] [--count N] [--limit SECONDS] [--seed N] [--jobs N]

The pictures are half filled, cell by cell, by Python's own generator from
the seed, written as PBM images and turned into picture files by tovconv.
"""
import argparse
import concurrent.futures
import os
import random
import re
import statistics
import subprocess
import sys
import tempfile
import time

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
MENDED = re.compile(r": multiple; unique with (\d+) cells? changed, the fewest( found)?")


def pbm(width, height, rng):
    rows = [" ".join("1" if rng.random() < 0.5 else "0" for _ in range(width)) for _ in range(height)]
    return "P1\n%d %d\n%s\n" % (width, height, "\n".join(rows))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default=os.path.join(REPO, "build"))
    parser.add_argument("--count", type=int, default=200, help="pictures in all, half of each size")
    parser.add_argument("--limit", type=float, default=30)
    parser.add_argument("--seed", type=int, default=12)
    parser.add_argument("--jobs", type=int, default=1, help="pictures mended at a time (default 1)")
    args = parser.parse_args()
    tovsolve = os.path.join(args.build, "bin", "tovsolve")
    tovconv = os.path.join(args.build, "bin", "tovconv")
    rng = random.Random(args.seed)
    multiple = mended = proved = 0
    changes = []
    seconds = []
    # The mended line is read in the programs' own words, whatever the locale.
    own = {k: v for k, v in os.environ.items() if k != "LANGUAGE"}
    own["LC_ALL"] = "C.UTF-8"
    with tempfile.TemporaryDirectory() as folder:
        pictures = []
        for k in range(args.count):
            side = 25 if k < args.count // 2 else 30
            image = os.path.join(folder, "p%03d.pbm" % k)
            picture = os.path.join(folder, "p%03d.dat" % k)
            with open(image, "w") as out:
                out.write(pbm(side, side, rng))
            subprocess.run([tovconv, image, picture], check=True, capture_output=True)
            pictures.append((picture, side))

        def mend(item):
            picture, side = item
            verdict = subprocess.run([tovsolve, "-t", str(args.limit), picture], capture_output=True, text=True)
            if ": multiple" not in verdict.stdout:
                return None
            start = time.monotonic()
            run = subprocess.run([tovsolve, "-t", str(args.limit), "--fix", picture[:-4] + "-fixed.dat", picture],
                                 capture_output=True, text=True, env=own)
            return picture, side, run, time.monotonic() - start

        with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
            for result in pool.map(mend, pictures):
                if result is None:
                    continue
                picture, side, run, took = result
                multiple += 1
                seconds.append(took)
                found = MENDED.search(run.stdout)
                if run.returncode == 0 and found:
                    mended += 1
                    proved += not found.group(2)
                    changes.append(int(found.group(1)))
                print("%s %dx%d: %s" % (os.path.basename(picture), side, side, (run.stdout.splitlines() or [run.stderr.strip()])[0]), flush=True)
    print("pictures: %d, multiple: %d, mended within %g s: %d (proved fewest: %d)"
          % (args.count, multiple, args.limit, mended, proved))
    if changes:
        print("cells changed: median %g, largest %d; time per picture: median %.1f s"
              % (statistics.median(changes), max(changes), statistics.median(seconds)))


if __name__ == "__main__":
    sys.exit(main())
