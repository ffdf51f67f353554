#!/usr/bin/env python3
"""Tunes the generated levels and stores what it found in tools/level_tuning.json.

    python3 tools/tune_levels.py BRICKFALL --people [--rounds R] [--jobs N]
    python3 tools/tune_levels.py BRICKFALL [--rounds R] [--jobs N]

With --people, each round plays every level with the median player (20 games) and scales each
level's hit points towards gen_levels.target_rate: up where it wins too often, down where too
rarely. Without, it finds how much each level must be eased for the expert automatic player to
win it with its starting balls in at least 4 of 5 games (every 25th level in all 5). Each round
writes the maps (tools/gen_levels.py) and verifies them with `BRICKFALL --verify-levels`. Run from
the repository root, the people first; afterwards commit the tuning file with the maps it produced.
"""
import csv
import os
import io
import json
import math
import subprocess
import sys

import gen_levels

SEEDS = 5
NEEDED = 4
MAX_EASE = 10
PEOPLE_SEEDS = 20
# How hard a level's hit points are pushed per unit of clear rate off the target, and their bounds.
PUSH = 1.2
SCALE_RANGE = (0.35, 3.0)


def needed(n):
    # Every 25th level is also played by the test command with one seed, so it must win them all.
    return SEEDS if n % 25 == 0 else NEEDED


def verify(binary, levels, jobs, player="expert", seeds=SEEDS):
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
                              "--seeds", str(seeds), "--player", player, "--jobs", str(jobs)],
                             capture_output=True, text=True, check=False,
                             env=dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")).stdout
        for row in csv.DictReader(io.StringIO(out)):
            clears[int(row["level"])] = int(row["clears"])
    return clears


def save(ease, scale):
    with open(gen_levels.TUNING, "w") as f:
        json.dump({"ease": {str(k): v for k, v in sorted(ease.items()) if v},
                   "scale": {str(k): v for k, v in sorted(scale.items()) if v != 1.0},
                   "redraw": {str(k): v for k, v in sorted(gen_levels.load_tuning("redraw").items()) if v}},
                  f, indent=0, sort_keys=False)
        f.write("\n")


def tune_people(binary, rounds, jobs):
    """Scales each level's hit points towards the median player's target rate."""
    scale = dict(gen_levels.load_tuning("scale"))
    levels = range(gen_levels.FIRST, gen_levels.LAST + 1)
    for r in range(rounds):
        gen_levels.SCALE = scale
        gen_levels.main([])
        clears = verify(binary, levels, jobs, "median", PEOPLE_SEEDS)
        off = []
        for n in levels:
            miss = clears.get(n, 0) / PEOPLE_SEEDS - gen_levels.target_rate(n)
            off.append(abs(miss))
            # Half a chance's noise is left alone: 20 games tell 0.5 from 0.6 only roughly.
            if abs(miss) > 0.06:
                s = scale.get(n, 1.0) * math.exp(PUSH * miss)
                scale[n] = round(min(SCALE_RANGE[1], max(SCALE_RANGE[0], s)), 2)
        print("round %d: mean distance from the target %.3f, %d levels more than 0.15 off" % (
            r + 1, sum(off) / len(off), sum(o > 0.15 for o in off)))
        save(dict(gen_levels.load_tuning()), scale)
    gen_levels.SCALE = scale
    gen_levels.main([])
    return 0


def main(argv):
    binary = argv[0]
    rounds = int(argv[argv.index("--rounds") + 1]) if "--rounds" in argv else 6
    jobs = int(argv[argv.index("--jobs") + 1]) if "--jobs" in argv else 8
    if "--people" in argv:
        return tune_people(binary, rounds, jobs)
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
        save(ease, dict(gen_levels.load_tuning("scale")))
        pending = missing
    gen_levels.EASE = ease
    gen_levels.main([])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
