#!/usr/bin/env python3
"""Tunes the generated levels and stores what it found in tools/level_tuning.json.

    python3 tools/tune_levels.py BRICKFALL --people [--far F] [--rounds R] [--jobs N]
    python3 tools/tune_levels.py BRICKFALL --settle [--rounds R] [--jobs N]
    python3 tools/tune_levels.py BRICKFALL [--rounds R] [--jobs N]

With --people, each round plays every level with the median player (20 games) and scales each
level's hit points towards gen_levels.target_rate: up where it wins too often, down where too
rarely. With --settle, it then draws a new layout for every level where the median player does
not beat random angles and eases every level the expert does not win, round after round, until
the verification passes. Without either, it finds how much each level must be eased for the expert automatic player to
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
PUSH = 1.0
SCALE_RANGE = (0.35, 4.0)
# Twenty games tell 0.5 from 0.6 only roughly: a level this close to its target is left alone.
CLOSE_ENOUGH = 0.1


def needed(n):
    # Every 25th level is also played by the test command with one seed, so it must win them all.
    return SEEDS if n % 25 == 0 else NEEDED


def verify(binary, levels, jobs, player="expert", seeds=SEEDS):
    """Clears per level of the player (or of each player of a comma list, by name), for the levels
    given (verified as contiguous ranges)."""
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
            clears.setdefault(row["player"], {})[int(row["level"])] = int(row["clears"])
    return clears if "," in player else clears.get(player, {})


def save(ease, scale):
    with open(gen_levels.TUNING, "w") as f:
        json.dump({"ease": {str(k): v for k, v in sorted(ease.items()) if v},
                   "scale": {str(k): v for k, v in sorted(scale.items()) if v != 1.0},
                   "redraw": {str(k): v for k, v in sorted(gen_levels.REDRAW.items()) if v}},
                  f, indent=0, sort_keys=False)
        f.write("\n")


def behind_random(median, random):
    """The median player must win more games than random angles, or all of its own."""
    return not (median > random or median == PEOPLE_SEEDS)


def tune_people(binary, rounds, jobs, far=None):
    """Scales each level's hit points towards the median player's target rate, and draws a new
    layout for a level where aiming does not beat random angles or that is too hard at any scale.
    With `far`, only the levels more than that off their target are touched, and after the first
    round only those are played again."""
    scale = dict(gen_levels.load_tuning("scale"))
    redraw = dict(gen_levels.load_tuning("redraw"))
    levels = list(range(gen_levels.FIRST, gen_levels.LAST + 1))
    for r in range(rounds):
        gen_levels.SCALE, gen_levels.REDRAW = scale, redraw
        gen_levels.main([])
        clears = verify(binary, levels, jobs, "median,random", PEOPLE_SEEDS)
        off, drawn, touched = [], 0, []
        for n in levels:
            won = clears["median"].get(n, 0)
            miss = won / PEOPLE_SEEDS - gen_levels.target_rate(n)
            off.append(abs(miss))
            stuck = scale.get(n, 1.0) <= SCALE_RANGE[0] and miss < -0.15
            if far is not None and abs(miss) <= far and not behind_random(won, clears["random"].get(n, 0)):
                continue
            touched.append(n)
            if behind_random(won, clears["random"].get(n, 0)) or stuck:
                redraw[n] = redraw.get(n, 0) + 1
                near = sorted(scale.get(m, 1.0) for m in range(n - 5, n + 6)
                              if m != n and gen_levels.FIRST <= m <= gen_levels.LAST)
                scale[n] = near[len(near) // 2]
                drawn += 1
            elif abs(miss) > CLOSE_ENOUGH:
                s = scale.get(n, 1.0) * math.exp(PUSH * miss)
                scale[n] = round(min(SCALE_RANGE[1], max(SCALE_RANGE[0], s)), 2)
        bands = []
        for a, b in ((31, 100), (101, 300), (301, 500), (501, 700), (701, 900), (901, 1000)):
            got = [clears["median"].get(n, 0) / PEOPLE_SEEDS - gen_levels.target_rate(n) for n in levels if a <= n <= b]
            bands.append("%d-%d %+.2f" % (a, b, sum(got) / len(got) if got else 0.0))
        print("round %d: mean distance from the target %.3f, %d levels more than 0.15 off, %d redrawn; by band %s" % (
            r + 1, sum(off) / len(off), sum(o > 0.15 for o in off), drawn, ", ".join(bands)), flush=True)
        gen_levels.REDRAW = redraw
        save(dict(gen_levels.load_tuning()), scale)
        if far is not None:
            levels = touched
    gen_levels.SCALE, gen_levels.REDRAW = scale, redraw
    gen_levels.main([])
    return 0


def settle(binary, rounds, jobs):
    """Until every level passes the verification: a new layout where the median player does not
    beat random angles, one more step of easing where the expert does not win."""
    ease = dict(gen_levels.load_tuning())
    scale = dict(gen_levels.load_tuning("scale"))
    redraw = dict(gen_levels.load_tuning("redraw"))
    pending = set(range(gen_levels.FIRST, gen_levels.LAST + 1))
    for r in range(rounds):
        gen_levels.EASE, gen_levels.SCALE, gen_levels.REDRAW = ease, scale, redraw
        gen_levels.main([])
        people = verify(binary, pending, jobs, "median,random", PEOPLE_SEEDS)
        expert = verify(binary, pending, jobs)
        luck = {n for n in pending if behind_random(people["median"].get(n, 0), people["random"].get(n, 0))}
        lost = {n for n in pending if expert.get(n, 0) < needed(n)} - luck
        print("settling %d: %d levels verified, %d redrawn, %d eased" % (r + 1, len(pending), len(luck), len(lost)),
              flush=True)
        for n in luck:
            redraw[n] = redraw.get(n, 0) + 1
        for n in lost:
            ease[n] = min(MAX_EASE, ease.get(n, 0) + 1)
        gen_levels.REDRAW = redraw
        save(ease, scale)
        pending = luck | lost
        if not pending:
            break
    gen_levels.EASE, gen_levels.SCALE, gen_levels.REDRAW = ease, scale, redraw
    gen_levels.main([])
    return 0 if not pending else 1


def main(argv):
    binary = argv[0]
    rounds = int(argv[argv.index("--rounds") + 1]) if "--rounds" in argv else 6
    jobs = int(argv[argv.index("--jobs") + 1]) if "--jobs" in argv else 8
    if "--people" in argv:
        return tune_people(binary, rounds, jobs, float(argv[argv.index("--far") + 1]) if "--far" in argv else None)
    if "--settle" in argv:
        return settle(binary, rounds, jobs)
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
