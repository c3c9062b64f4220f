#!/usr/bin/env python3
"""Turns a picture drawn as text into an input script for `tov -n`.

Usage: picture2script.py PICTURE.txt NAME AUTHOR > NAME.script

The picture has one line per row, '#' for a filled cell and '.' for an empty
one. The script types the size, clicks every filled cell, ends the editing
loop with the right button, answers the save question with y and types the
name and the author when the program asks for them.
"""
import sys


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    picture, name, author = sys.argv[1:]
    rows = [line.rstrip("\n") for line in open(picture, encoding="utf-8") if line.strip()]
    cols = max(len(r) for r in rows)
    out = [f"# {name}: {len(rows)} rows, {cols} columns, made from {picture}",
           f"line {len(rows)}", f"line {cols}"]
    for r, row in enumerate(rows):
        for c, ch in enumerate(row):
            if ch == "#":
                out.append(f"click {8 * c + 4} {8 * r + 4}")
    out += ["rclick 639 399", "key y", f"line {name}", f"line {author}"]
    print("\n".join(out))


main()
