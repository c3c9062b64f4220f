#!/usr/bin/python3
"""Measures tovprint's book on paper and prints:

- the time to write a book of 500 puzzles of 25 x 25 with their answers
  (tovprint --solution -o book.pdf), the median of the runs, the solving of
  every puzzle included;
- its pages (puzzles, answers, the contents when there is one) and its size,
  in all and for each page of puzzles.

  bench/tovprint/paper_bench.py [--build DIR] [--runs N] [--seed N]
                                [--puzzles N] [--size N] [--pages DIR]

The puzzles are random pictures from the seed, mostly filled, written as .non
files in a temporary folder; tovsolve keeps those of one solution, so that
every one has an answer to print. With --pages, pdftoppm draws the first
pages of the book, of each kind, as PNGs in DIR to look at.
"""
import argparse
import os
import random
import statistics
import subprocess
import sys
import tempfile
import time

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(REPO, "tests", "tovprint", "web"))

from web_pages import non_text  # noqa: E402


def non(size, rng, title):
    return non_text([[1 if rng.random() < 0.8 else 0 for _ in range(size)] for _ in range(size)], title)


def unique_puzzles(folder, count, size, rng, tovsolve):
    """Writes `count` puzzles of one solution each; returns their paths."""
    kept = []
    made = 0
    while len(kept) < count:
        batch = []
        for _ in range(count - len(kept)):
            made += 1
            path = os.path.join(folder, "p%04d.non" % made)
            with open(path, "w") as out:
                out.write(non(size, rng, "puzzle %d" % made))
            batch.append(path)
        run = subprocess.run([tovsolve, *batch], capture_output=True, text=True)
        verdicts = {}
        for line in run.stdout.splitlines():
            name, _, verdict = line.partition(": ")
            verdicts[name] = verdict
        for path in batch:
            if verdicts.get(path, "").startswith("unique"):
                kept.append(path)
            else:
                os.remove(path)
    return sorted(kept)


def pdfinfo_pages(pdf):
    run = subprocess.run(["pdfinfo", pdf], capture_output=True, text=True, check=True)
    return int(next(line.split()[1] for line in run.stdout.splitlines() if line.startswith("Pages:")))


def page_text(pdf, page):
    return subprocess.run(["pdftotext", "-f", str(page), "-l", str(page), pdf, "-"],
                          capture_output=True, text=True, check=True).stdout


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default=os.path.join(REPO, "build"))
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--puzzles", type=int, default=500)
    parser.add_argument("--size", type=int, default=25)
    parser.add_argument("--pages")
    args = parser.parse_args()
    tovprint = os.path.join(args.build, "bin", "tovprint")
    tovsolve = os.path.join(args.build, "bin", "tovsolve")
    rng = random.Random(args.seed)
    env = dict(os.environ, PATH="/nonexistent", PAPERSIZE="a4", LANGUAGE="", LC_ALL="C")
    with tempfile.TemporaryDirectory() as folder:
        puzzles = unique_puzzles(folder, args.puzzles, args.size, rng, tovsolve)
        pdf = os.path.join(folder, "book.pdf")
        times = []
        for _ in range(args.runs):
            if os.path.exists(pdf):
                os.remove(pdf)
            start = time.perf_counter()
            run = subprocess.run([tovprint, "--solution", "-o", pdf, *puzzles], env=env,
                                 capture_output=True, text=True)
            times.append(time.perf_counter() - start)
            if run.returncode != 0:
                sys.exit("tovprint failed: " + run.stderr)
        pages = pdfinfo_pages(pdf)
        kinds = {"contents": 0, "puzzles": 0, "answers": 0}
        firsts = {}
        for page in range(1, pages + 1):
            text = page_text(pdf, page)
            kind = ("contents" if text.lstrip().startswith("Contents")
                    else "answers" if text.lstrip().startswith("Solutions") else "puzzles")
            kinds[kind] += 1
            firsts.setdefault(kind, page)
        size = os.path.getsize(pdf)
        print("book of %d puzzles of %d x %d with answers: median %.2f s (runs: %s)"
              % (args.puzzles, args.size, args.size, statistics.median(times),
                 ", ".join("%.2f" % t for t in times)))
        print("pages: %d (%d of puzzles, %d of answers, %d of contents)"
              % (pages, kinds["puzzles"], kinds["answers"], kinds["contents"]))
        print("PDF: %d bytes; %.1f KB a page of puzzles (the whole file over its %d pages of puzzles); "
              "%.1f KB a page of any kind"
              % (size, size / 1024 / max(1, kinds["puzzles"]), kinds["puzzles"], size / 1024 / pages))
        if args.pages:
            os.makedirs(args.pages, exist_ok=True)
            for kind, page in firsts.items():
                subprocess.run(["pdftoppm", "-r", "60", "-png", "-f", str(page), "-l", str(page), pdf,
                                os.path.join(args.pages, kind)], check=True)
            print("pages drawn in", args.pages)


if __name__ == "__main__":
    main()
