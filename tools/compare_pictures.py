#!/usr/bin/env python3
"""Compares two folders of PNG pictures (two runs of `brickfall --tour`) pixel by pixel.

    tools/compare_pictures.py BEFORE AFTER

Prints one line per picture that differs (how many pixels, and where) or is in only one folder;
exits 1 when any does. Files with the same bytes are the same; others are decoded and compared (colour, not alpha).
"""

import pathlib
import sys

from cvd_simulate import read_png


def difference(a, b):
    """None when the pictures are the same, else a short description."""
    pa, pb = read_png(a), read_png(b)
    if (len(pa), len(pa[0])) != (len(pb), len(pb[0])):
        return f"size {len(pa[0])}x{len(pa)} against {len(pb[0])}x{len(pb)}"
    changed, box = 0, None
    for y, (ra, rb) in enumerate(zip(pa, pb)):
        if ra == rb:
            continue
        for x, (ca, cb) in enumerate(zip(ra, rb)):
            if ca != cb:
                changed += 1
                box = (x, y, x, y) if box is None else (min(box[0], x), min(box[1], y), max(box[2], x), max(box[3], y))
    if changed == 0:
        return None
    return f"{changed} pixels differ, within x {box[0]}..{box[2]}, y {box[1]}..{box[3]}"


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    before, after = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    names = sorted({p.name for p in before.glob("*.png")} | {p.name for p in after.glob("*.png")})
    if not names:
        print(f"no pictures in {before} or {after}", file=sys.stderr)
        return 1
    bad = 0
    for name in names:
        a, b = before / name, after / name
        if not a.exists() or not b.exists():
            print(f"{name}: only in {after if not a.exists() else before}")
            bad += 1
        elif a.read_bytes() != b.read_bytes():
            what = difference(a, b)
            if what is not None:
                print(f"{name}: {what}")
                bad += 1
    print(f"{len(names) - bad} of {len(names)} pictures the same")
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
