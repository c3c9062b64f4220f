#!/usr/bin/env python3
"""Writes an input script that plays a puzzle in tov's play mode from its
picture drawn as text ('#' filled, '.' empty; one line per row).

Usage: play2script.py PICTURE.txt [--rows FIRST:LAST] [--mark] [--screens PREFIX]
                      [--check] [--save]

--rows     plays only the rows FIRST to LAST - 1 (default: every row)
--mark     also marks the empty cells of those rows as blank (two clicks)
--screens  dumps the screen as PREFIX-1.png after half the rows, PREFIX-2.png
           at the end
--check    presses c halfway and at the end, so the verdicts show
--save     ends with the right button and answers the save question with y
"""
import argparse


def main():
    p = argparse.ArgumentParser(usage=__doc__)
    p.add_argument("picture")
    p.add_argument("--rows", default=None)
    p.add_argument("--mark", action="store_true")
    p.add_argument("--screens", default=None)
    p.add_argument("--check", action="store_true")
    p.add_argument("--save", action="store_true")
    a = p.parse_args()
    rows = [line.rstrip("\n") for line in open(a.picture, encoding="utf-8") if line.strip()]
    first, last = (0, len(rows)) if a.rows is None else (int(n) for n in a.rows.split(":"))
    half = first + (last - first) // 2
    out = [f"# play {a.picture}, rows {first} to {last - 1}"]
    for r in range(first, last):
        if r == half:
            if a.check:
                out.append("key c")
            if a.screens:
                out.append(f"screen {a.screens}-1.png")
        for c, ch in enumerate(rows[r]):
            click = f"click {8 * c + 4} {8 * r + 4}"
            if ch == "#":
                out.append(click)
            elif a.mark:
                out += [click, click]
    if a.check:
        out.append("key c")
    if a.screens:
        out.append(f"screen {a.screens}-2.png")
    if a.save:
        out += ["rclick 639 399", "key y"]
    print("\n".join(out))


main()
