#!/usr/bin/env python3
"""Finds how much each generated level must be eased for the expert automatic player to win it
with its starting balls in at least 4 of 5 games (every 25th level in all 5), and stores it in tools/level_tuning.json.

    python3 tools/tune_levels.py BRICKFALL [--rounds R] [--jobs N]

Each round writes the maps (tools/gen_levels.py), verifies the levels still in question with
`BRICKFALL --verify-levels`, and eases each level that misses by one more step. Run from the
repository root; afterwards commit the tuning file with the maps it produced.
"""
import csv
import os
import io
import json
import subprocess
import sys

import gen_levels

SEEDS = 5
NEEDED = 4
MAX_EASE = 10


def needed(n):
    # Every 25th level is also played by the test command with one seed, so it must win them all.
    return SEEDS if n % 25 == 0 else NEEDED


def verify(binary, levels, jobs):
    """Clears per level, for the levels given (verified as contiguous ranges)."""
    clears = {}
    ranges, start = [], None
    for n in sorted(levels):
        if start is None:
            start = prev = n
        elif n != prev + 1:
            ranges.append((start, prev))
            start = n
        prev = n
    if start is not None:
        ranges.append((start, prev))
    for a, b in ranges:
        out = subprocess.run([binary, "--res-dir", "resources", "--verify-levels", "%d-%d" % (a, b),
                              "--seeds", str(SEEDS), "--player", "expert", "--jobs", str(jobs)],
                             capture_output=True, text=True, check=False,
                             env=dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")).stdout
        for row in csv.DictReader(io.StringIO(out)):
            clears[int(row["level"])] = int(row["clears"])
    return clears


def save(ease):
    with open(gen_levels.TUNING, "w") as f:
        json.dump({"ease": {str(k): v for k, v in sorted(ease.items()) if v}}, f, indent=0, sort_keys=False)
        f.write("\n")


def main(argv):
    binary = argv[0]
    rounds = int(argv[argv.index("--rounds") + 1]) if "--rounds" in argv else 6
    jobs = int(argv[argv.index("--jobs") + 1]) if "--jobs" in argv else 8
    ease = dict(gen_levels.load_tuning())
    pending = set(range(gen_levels.FIRST, gen_levels.LAST + 1))
    for r in range(rounds):
        gen_levels.EASE = ease
        gen_levels.main([])
        clears = verify(binary, pending, jobs)
        missing = {n for n in pending if clears.get(n, 0) < needed(n)}
        print("round %d: %d levels verified, %d eased" % (r + 1, len(pending), len(missing)))
        if not missing:
            break
        for n in missing:
            ease[n] = min(MAX_EASE, ease.get(n, 0) + 1)
        save(ease)
        pending = missing
    gen_levels.EASE = ease
    gen_levels.main([])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
