#!/usr/bin/env python3
"""Writes the clue file of a picture file: the run lengths of every row and
every column of its picture, each list ended by a 0 (a list of 20 runs has
no 0 after it), with CR LF line ends.

Usage: dat2num.py PICTURE.dat > PICTURE.num

The clue file's title is its own name, PICTURE.num, so that a saved game of
it finds it again.
"""
import os
import sys


def runs(cells):
    out, run = [], 0
    for filled in cells:
        if filled:
            run += 1
        elif run:
            out.append(run)
            run = 0
    if run:
        out.append(run)
    return out[:20]


def clueline(cells):
    r = runs(cells)
    return " ".join(str(n) for n in (r if len(r) == 20 else r + [0]))


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    path = sys.argv[1]
    # The picture file as tov writes it: title, size, one line per row, author.
    lines = open(path, "rb").read().split(b"\x1a")[0].replace(b"\r", b"").split(b"\n")
    cols, rows = (int(n) for n in lines[1].decode().split(","))
    grid = []
    for word in lines[2:2 + rows]:
        value = bytes.fromhex(word.decode())
        grid.append([(value[c // 4] >> (6 - 2 * (c % 4))) & 1 for c in range(cols)])
    author = lines[2 + rows].decode("cp932")
    title = os.path.splitext(os.path.basename(path))[0] + ".num"
    out = [title, f"{cols:3d},{rows:3d}"]
    out += [clueline(row) for row in grid]
    out += [clueline([grid[r][c] for r in range(rows)]) for c in range(cols)]
    out.append(author)
    sys.stdout.buffer.write(("\r\n".join(out) + "\r\n").encode("cp932"))


main()
