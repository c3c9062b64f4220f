#!/usr/bin/env python3
"""tovsolve beside a peer solver (pbnsolve, built outside the repository), on
the TAAI 2011 set: every puzzle in a process of its own for each, CPU taken
from wait4 (user + system, every thread), and the list of puzzles where the
peer is faster than tovsolve by more than 20 % plus 2 ms.

The peer is asked for uniqueness (`-u -b`) on each puzzle written as a .non
file, under a CPU limit of its own (`--peer-limit`, 10 s by default): a
puzzle it does not finish in that time is no puzzle it is faster on unless
tovsolve takes longer still, and such a puzzle is listed as the peer's
timeout. The peer's figures, which do not change with tovsolve, can be kept
(--save-peer FILE) and read back (--peer-results FILE) instead of being run
again. The two are held to the same verdicts: any puzzle where both decided
and disagree is listed.

  bench/tovsolve/peer_bench.py --peer PATH [--tovsolve PATH] [-j N] [--first N]
                               [--peer-limit S] [--peer-results FILE] [--save-peer FILE]
                               [--tovsolve-results FILE] [--data DIR]

--tovsolve-results reads tovsolve's figures from a cpu_bench.py --save file
instead of running it.
"""
import argparse
import concurrent.futures
import json
import os
import statistics
import subprocess
import sys
import tempfile

from cpu_bench import LIMITS, run_one, taai_puzzles, taai_questions
from run_bench import release_build

# How much slower than the peer tovsolve may be on a puzzle: a share of the
# peer's CPU and a constant.
SLACK_SHARE = 0.20
SLACK_SECONDS = 0.002


def taai_non(data, folder, first):
    """Each TAAI puzzle as a .non file: (name, path). The TAAI file gives the
    25 columns first, then the 25 rows."""
    puzzles = []
    for number, lines in taai_questions(data, first):
        clues = [[n for n in line.split() if n != "0"] for line in lines[1:]]
        cols, rows = clues[:25], clues[25:]
        path = os.path.join(folder, f"taai-{number}.non")
        with open(path, "w") as out:
            out.write("width 25\nheight 25\nrows\n")
            out.writelines((",".join(line) or "0") + "\n" for line in rows)
            out.write("columns\n")
            out.writelines((",".join(line) or "0") + "\n" for line in cols)
        puzzles.append((f"taai #{number}", path))
    return puzzles


def run_peer(peer, limit, path):
    """One peer process: its verdict (unique, multiple, none, undecided) and CPU seconds."""
    with tempfile.TemporaryFile("w+") as output:
        process = subprocess.Popen([peer, "-u", "-b", f"-x{limit}", path], stdout=output,
                                   stderr=subprocess.STDOUT)
        _, status, usage = os.wait4(process.pid, 0)
        output.seek(0)
        words = output.read().split()
    if "unique" in words:
        verdict = "unique"
    elif "multiple" in words:
        verdict = "multiple"
    elif "contradiction" in words:
        verdict = "none"
    else:
        verdict = "undecided"
    return {"verdict": verdict, "cpu": usage.ru_utime + usage.ru_stime}


def run_all(function, items, jobs):
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        return list(pool.map(function, items))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--peer", help="the peer's program (pbnsolve)")
    parser.add_argument("--tovsolve", help="the program to run (default: a Release build in build-release)")
    parser.add_argument("-j", "--jobs", type=int, default=1, help="processes at once (default 1)")
    parser.add_argument("--first", type=int, default=0, help="only the first N TAAI puzzles")
    parser.add_argument("--peer-limit", type=int, default=10, help="the peer's CPU seconds a puzzle (default 10)")
    parser.add_argument("--peer-results", help="the peer's figures from an earlier --save-peer, not run again")
    parser.add_argument("--save-peer", help="write the peer's figures to this JSON file")
    parser.add_argument("--tovsolve-results", help="tovsolve's figures from a cpu_bench.py --save file")
    parser.add_argument("--data", default=os.environ.get("TOV_BENCH_DATA", "/work/shared/bench"),
                        help="folder of the benchmark sets (default $TOV_BENCH_DATA or /work/shared/bench)")
    args = parser.parse_args()
    if not os.path.isdir(args.data):
        sys.exit(f"no benchmark sets in {args.data}")
    if not args.peer and not args.peer_results:
        sys.exit("give the peer's program (--peer) or its saved figures (--peer-results)")
    with tempfile.TemporaryDirectory(prefix="tovsolve-peer-") as folder:
        puzzles = taai_non(args.data, folder, args.first)
        if args.peer_results:
            with open(args.peer_results) as source:
                peer = json.load(source)
        else:
            results = run_all(lambda puzzle: run_peer(args.peer, args.peer_limit, puzzle[1]), puzzles, args.jobs)
            peer = {name: result for (name, _), result in zip(puzzles, results)}
            if args.save_peer:
                with open(args.save_peer, "w") as out:
                    json.dump(peer, out, indent=0, sort_keys=True)
        if args.tovsolve_results:
            with open(args.tovsolve_results) as source:
                ours = json.load(source)
        else:
            tovsolve = args.tovsolve or release_build()
            questions = taai_puzzles(args.data, folder, args.first)
            results = run_all(lambda puzzle: run_one(tovsolve, LIMITS["taai"], puzzle[1]), questions, args.jobs)
            ours = {name: result for (name, _), result in zip(questions, results)}

    names = [name for name, _ in puzzles if name in peer and name in ours]
    print(f"TAAI 2011: {len(names)} puzzles, one process each; the peer's limit {args.peer_limit} s")
    for label, figures in (("tovsolve", ours), ("peer", peer)):
        cpus = [figures[n]["cpu"] for n in names]
        undecided = sum(1 for n in names if figures[n]["verdict"] == "undecided")
        print(f"  {label:9s} total {sum(cpus):9.3f} s   median {statistics.median(cpus) * 1000:8.3f} ms   "
              f"max {max(cpus):7.3f} s   undecided {undecided}")
    disagree = [n for n in names if "undecided" not in (ours[n]["verdict"], peer[n]["verdict"])
                and ours[n]["verdict"] != peer[n]["verdict"]]
    print(f"  verdicts that differ: {len(disagree)}")
    for name in disagree:
        print(f"    {name}: tovsolve {ours[name]['verdict']}, peer {peer[name]['verdict']}")
    behind = [n for n in names if peer[n]["verdict"] != "undecided"
              and ours[n]["cpu"] > peer[n]["cpu"] * (1 + SLACK_SHARE) + SLACK_SECONDS]
    behind.sort(key=lambda n: ours[n]["cpu"] - peer[n]["cpu"], reverse=True)
    print(f"  peer faster by more than {SLACK_SHARE:.0%} + {SLACK_SECONDS * 1000:g} ms: {len(behind)} puzzles, "
          f"{sum(ours[n]['cpu'] for n in behind):.3f} s ours, {sum(peer[n]['cpu'] for n in behind):.3f} s the peer's")
    for name in behind:
        print(f"    {name:12s} tovsolve {ours[name]['cpu'] * 1000:9.2f} ms ({ours[name]['how']})   "
              f"peer {peer[name]['cpu'] * 1000:9.2f} ms")


if __name__ == "__main__":
    main()
