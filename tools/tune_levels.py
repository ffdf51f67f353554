#!/usr/bin/env python3
"""Tunes the generated levels and stores what it found in tools/level_tuning.json.

    python3 tools/tune_levels.py BRICKFALL --people [--far F] [--rounds R] [--jobs N]
    python3 tools/tune_levels.py BRICKFALL --settle [--rounds R] [--jobs N]
    python3 tools/tune_levels.py BRICKFALL --smooth [--rounds R] [--jobs N]
    python3 tools/tune_levels.py BRICKFALL [--rounds R] [--jobs N]

With --people, each round plays every level with the median player (20 games) and scales each
level's hit points towards gen_levels.target_rate: up where it wins too often, down where too
rarely. With --settle, it then draws a new layout for every level where the median player does not
beat random angles and eases every level the expert does not win, round after round, until the
verification passes. With --smooth, it plays every level 60 times with the median player (and the
early ones with the new player) and retunes only the outliers: a level below the floor, a level more
than a quarter from its neighbour, a rest not a fifth easier than the tenth before it, an early
level the new player falls behind on; then it settles the levels it changed. Without any, it finds
how much each level must be eased for the expert automatic player to win it with its starting balls
in at least 4 of 5 games (every 25th level in all 5). Each round writes the maps
(tools/gen_levels.py) and verifies them with `BRICKFALL --verify-levels`. Run from the repository
root, the people first; afterwards commit the tuning file with the maps it produced.
"""
import csv
import hashlib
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


def settle(binary, rounds, jobs, only=None):
    """Until every level (or every one of `only`) passes the verification: a new layout where the
    median player does not beat random angles, one more step of easing where the expert does not
    win."""
    ease = dict(gen_levels.load_tuning())
    scale = dict(gen_levels.load_tuning("scale"))
    redraw = dict(gen_levels.load_tuning("redraw"))
    pending = set(only) if only is not None else set(range(gen_levels.FIRST, gen_levels.LAST + 1))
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


# Sixty games a level measure a rate to about +- 0.06, enough to tell an outlier from bad luck.
SMOOTH_SEEDS = 60
# A level's rate moves fast with its hit points: a cautious step until both sides are known.
STEP = 0.6
FLOOR = 0.25
NEIGHBOUR = 0.25
REST_GAP = 0.2
CACHE = os.path.join("build-rel", "tune_cache.json")
# The hit-point scales tried on each layout of each level, kept across runs.
HISTORY = os.path.join("build-rel", "tune_history.json")


def map_key(n, player, seeds):
    text = gen_levels.text_of(gen_levels.make_level(n))
    return "%s/%d/%d/%s" % (player, seeds, n, hashlib.sha1(text.encode()).hexdigest())


def measured(binary, levels, player, seeds, jobs, cache):
    """Clear rates by level of the maps as the generator writes them now; a map played before with
    the same seeds is taken from the cache, since every game replays exactly."""
    keys = {n: map_key(n, player, seeds) for n in levels}
    missing = [n for n in levels if keys[n] not in cache]
    if missing:
        for n, won in verify(binary, missing, jobs, player, seeds).items():
            cache[keys[n]] = won
        with open(CACHE, "w") as f:
            json.dump(cache, f)
    return {n: cache[keys[n]] / seeds for n in levels if keys[n] in cache}


def plain(n):
    return not (gen_levels.is_rest(n) or gen_levels.is_milestone(n))


def peak(n):
    return n % 10 == 0


def outliers(median, new):
    """The levels that break the curve's promises: below the floor, too far from a neighbour, a rest
    too close to the tenth before it, an early level where the new player falls off the slope."""
    found = set()
    target = gen_levels.target_rate
    for n, r in median.items():
        if r < FLOOR:
            found.add(n)
        if plain(n) and plain(n - 1) and n - 1 in median and abs(r - median[n - 1]) > NEIGHBOUR:
            found |= {m for m in (n - 1, n) if abs(median[m] - target(m)) > 0.05}
        tenth = (n - 1) // 10 * 10
        if gen_levels.is_rest(n) and tenth in median and r - median[tenth] < REST_GAP:
            found |= {m for m in (n, tenth) if abs(median[m] - target(m)) > 0.05}
    found |= {n for n, r in new.items() if not peak(n) and r - gen_levels.new_target_rate(n) < -0.08}
    return {n for n in found if gen_levels.FIRST <= n <= gen_levels.LAST}


def off_target(n, median, new):
    """How much easier than its target a level plays (negative: harder); early on, the new
    player's slope counts too, whichever is the harder."""
    miss = median - gen_levels.target_rate(n)
    # The tenth levels and milestones are the saw-tooth's peaks: there the new player may lose.
    if new is None or peak(n):
        return miss
    return min(miss, new - gen_levels.new_target_rate(n))


def next_scale(tried):
    """A new hit-point scale from the scales tried, each with how far off its target it played:
    between the closest too easy and too hard ones where both are known, else a cautious step."""
    easy = [(s, f) for s, f in tried if f > 0]
    hard = [(s, f) for s, f in tried if f < 0]
    if easy and hard:
        lo, f_lo = max(easy)
        hi, f_hi = min(hard)
        if lo >= hi:
            # The rate is not monotonic in the hit points here (luck of the layout): keep the best.
            return min(tried, key=lambda t: abs(t[1]))[0]
        w = min(0.8, max(0.2, f_lo / (f_lo - f_hi)))
        return math.exp(math.log(lo) + w * (math.log(hi) - math.log(lo)))
    # One side only: on from the scale nearest the other side, by at least 3 %.
    s, f = max(easy) if easy else min(hard)
    return s * math.exp(math.copysign(max(0.03, abs(STEP * f)), f))


def smooth(binary, rounds, jobs):
    """Retunes the levels that break the curve, measured with sixty games each, round after round;
    then settles the levels it touched for the expert and against random angles."""
    try:
        with open(CACHE) as f:
            cache = json.load(f)
    except (OSError, ValueError):
        cache = {}
    scale = dict(gen_levels.load_tuning("scale"))
    levels = list(range(gen_levels.FIRST, gen_levels.LAST + 1))
    early = [n for n in levels if n < gen_levels.WARM_END]
    try:
        with open(HISTORY) as f:
            tried = json.load(f)
    except (OSError, ValueError):
        tried = {}
    touched = set()

    def layout(n):
        # A scale tried on another layout or easing tells nothing about this one.
        return "%d/%d/%d" % (n, gen_levels.EASE.get(n, 0), gen_levels.REDRAW.get(n, 0))

    def played(n):
        """(scale, off target) of every scale of this layout whose games are in the cache."""
        now = scale.get(n, 1.0)
        out = []
        for s in tried.get(layout(n), []):
            scale[n] = s
            m, w = cache.get(map_key(n, "median", SMOOTH_SEEDS)), cache.get(map_key(n, "new", SMOOTH_SEEDS))
            if m is not None and (w is not None or n >= gen_levels.WARM_END):
                out.append((s, off_target(n, m / SMOOTH_SEEDS, None if w is None else w / SMOOTH_SEEDS)))
        scale[n] = now
        return out

    for r in range(rounds):
        gen_levels.SCALE = scale
        gen_levels.main([])
        median = measured(binary, levels, "median", SMOOTH_SEEDS, jobs, cache)
        new = measured(binary, early, "new", SMOOTH_SEEDS, jobs, cache)
        for n in levels:
            if scale.get(n, 1.0) not in tried.setdefault(layout(n), []):
                tried[layout(n)].append(scale.get(n, 1.0))
        found = outliers(median, new)
        moved = []
        for n in sorted(found):
            if scale.get(n, 1.0) >= SCALE_RANGE[1] and off_target(n, median[n], new.get(n)) > 0.1:
                # Eased for the expert until the hit points cannot make it hard again: a new layout,
                # from the beginning, at its neighbours' scale.
                gen_levels.REDRAW[n] = gen_levels.REDRAW.get(n, 0) + 1
                gen_levels.EASE.pop(n, None)
                near = sorted(scale.get(m, 1.0) for m in range(n - 5, n + 6)
                              if m != n and gen_levels.FIRST <= m <= gen_levels.LAST)
                scale[n] = near[len(near) // 2]
                moved.append(n)
                touched.add(n)
                continue
            seen = played(n)
            s = round(min(SCALE_RANGE[1], max(SCALE_RANGE[0], next_scale(seen))), 2)
            if s not in [t[0] for t in seen]:
                scale[n] = s
                moved.append(n)
                touched.add(n)
            else:
                best = min(seen, key=lambda t: abs(t[1]))[0]
                if best != scale.get(n, 1.0):
                    # Played before, so not again, but the expert has not seen it at this scale.
                    touched.add(n)
                scale[n] = best
        print("smoothing %d: %d outliers, %d retuned: %s" % (r + 1, len(found), len(moved), " ".join(
            "%d:%.2f" % (n, scale[n]) for n in moved)), flush=True)
        save(gen_levels.EASE, scale)
        with open(HISTORY, "w") as f:
            json.dump(tried, f)
        if not moved:
            break
    gen_levels.SCALE = scale
    gen_levels.main([])
    print("smoothing touched %d levels: %s" % (len(touched), " ".join(map(str, sorted(touched)))), flush=True)
    return settle(binary, rounds, jobs, touched) if touched else 0


def main(argv):
    binary = argv[0]
    rounds = int(argv[argv.index("--rounds") + 1]) if "--rounds" in argv else 6
    jobs = int(argv[argv.index("--jobs") + 1]) if "--jobs" in argv else 8
    if "--people" in argv:
        return tune_people(binary, rounds, jobs, float(argv[argv.index("--far") + 1]) if "--far" in argv else None)
    if "--settle" in argv:
        return settle(binary, rounds, jobs)
    if "--smooth" in argv:
        return smooth(binary, rounds, jobs)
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
