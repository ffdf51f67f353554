#!/usr/bin/env python3
"""Writes the maps of levels 31-1000 on the difficulty curve; levels 1-30 are hand-made
(tools/gen_gameplay_content.py).

    python3 tools/gen_levels.py            write every map
    python3 tools/gen_levels.py --check    exit 1 naming every committed map that differs
    python3 tools/gen_levels.py --curve    print the curve, one line per level

The same VERSION and level number always give the same file, byte for byte: every level draws
from its own generator seeded by both, never from the clock or from Python's hashing.
Run from the repository root. Standard library only.
"""
import json
import math
import os
import sys

VERSION = 1
FIRST, LAST = 31, 1000
OUT = os.path.join("resources", "Table", "Output")
# Per-level figures found by tools/tune_levels.py: the scale of the hit points that puts the median
# player on the curve, and the easing the expert needed (each step takes a fifth off the hit points
# and adds an extra-ball pickup, from the third step on it also drops the two last rows); part of
# the generator's input, so it is committed with the maps.
TUNING = os.path.join("tools", "level_tuning.json")
COLS = 11
BOARD_ROWS = 13
FIRST_ROW = 5  # the lowest row a level starts with: five shots before anything can reach the line

SQUARE, TRIANGLE, REG_TRIANGLE, DIAMOND, CIRCLE, OPEN_CLOSE, UNBREAKABLE = range(7)
BOMB, BOMB_LR, BOMB_UD, BOMB_4, MISSILE, LIGHTNING, GIFT, GEMS, FIX, LASER = range(10)
(ADD1, ADD2, LASER_UD, LASER_LR, LASER_CROSS, LASER_X, RANDOM_90, RANDOM_360, LASER_CIRCLE,
 MOVING_BAR, SPLASH, ADD3, ADD4, ADD5) = range(14)
ADD_BALLS = {ADD1: 1, ADD2: 2, ADD3: 3, ADD4: 4, ADD5: 5}

# A mirrored triangle turns the other way: right angle lower left <-> lower right, and so on.
MIRROR_TURN = {TRIANGLE: {0: 1, 1: 0, 2: 3, 3: 2}, REG_TRIANGLE: {0: 0, 1: 3, 2: 2, 3: 1}}


class Rng:
    """splitmix64: small, fast and the same on every Python."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFFFFFFFFFF

    def u64(self):
        self.state = (self.state + 0x9E3779B97F4A7C15) & 0xFFFFFFFFFFFFFFFF
        z = self.state
        z = ((z ^ (z >> 30)) * 0xBF58476D1CE4E5B9) & 0xFFFFFFFFFFFFFFFF
        z = ((z ^ (z >> 27)) * 0x94D049BB133111EB) & 0xFFFFFFFFFFFFFFFF
        return z ^ (z >> 31)

    def value(self):
        return (self.u64() >> 11) / float(1 << 53)

    def below(self, n):
        return self.u64() % n

    def between(self, a, b):
        return a + self.below(b - a + 1)

    def pick(self, seq):
        return seq[self.below(len(seq))]

    def chance(self, p):
        return self.value() < p

    def weighted(self, pairs):
        total = sum(w for _, w in pairs)
        at = self.value() * total
        for item, w in pairs:
            at -= w
            if at < 0:
                return item
        return pairs[-1][0]


# ---- the curve -------------------------------------------------------------------------------

def is_milestone(n):
    return n % 50 == 0


def is_rest(n):
    # The level after the hardest of each ten, and the two after a milestone, let the player breathe.
    return n % 10 == 1 or (n % 50 in (1, 2))


def tooth(n):
    """The saw-tooth inside each run of ten levels: rest, then a climb to the tenth."""
    if is_milestone(n):
        return 1.20
    if is_rest(n):
        return 0.75
    return 0.80 + 0.04 * (n % 10 if n % 10 else 10)


def trend(n):
    """The long climb: eased in over the first eighty levels after the hand-made ones, quick
    over the first hundreds, flattening towards 1000."""
    p = (n - 30) / (LAST - 30)
    warm = min(1.0, (n - 30) / 80)
    return 0.65 + 0.35 * warm + 0.30 * math.sqrt(p) + 0.08 * p


def base_rate(n):
    return 0.92 - 0.42 * math.sqrt((n - 30) / (LAST - 30))


def rest_rate(n):
    return min(0.97, base_rate(n) + 0.20)


def target_rate(n):
    """The share of games the median player should win: a long climb from nine in ten to one in
    two by the last hundred, a saw-tooth through each ten, rests well below the tenth before them
    and milestones a step above their run."""
    base = base_rate(n)
    if is_milestone(n):
        return base - 0.15
    if is_rest(n):
        return rest_rate(n)
    k = n % 10 if n % 10 else 10
    # A rest must still feel like one after sixty games' noise on both sides: a quarter apart.
    return min(base + 0.07 - 0.015 * (k - 2), rest_rate(n + 1) - 0.25 if k == 10 else 1.0)


# Where the hand-made levels hand over to the generated ones the new player's rate must not fall
# off a cliff: below this level the new player has a target of its own, drifting from just under
# the median's to the gap the two keep later on.
WARM_END = 180


def new_target_rate(n):
    return target_rate(n) - (0.05 + 0.28 * min(1.0, (n - 30) / (WARM_END - 30)))


def load_tuning(key="ease"):
    try:
        with open(TUNING) as f:
            return {int(k): v for k, v in json.load(f).get(key, {}).items()}
    except OSError:
        return {}


EASE = load_tuning()
# Hit points of each level scaled so the median player wins it about as often as target_rate says.
SCALE = load_tuning("scale")
REDRAW = load_tuning("redraw")


def curve(n):
    """Every figure a level is built from, as a function of its number and its easing alone."""
    p = (n - 30) / (LAST - 30)
    d = trend(n) * tooth(n)
    ease = EASE.get(n, 0)
    return dict(
        difficulty=d,
        ease=ease,
        hp=12.0 * d * 0.8 ** ease * SCALE.get(n, 1.0),
        # Past two steps of easing the last rows go too: a few stragglers arriving late are what
        # beats the expert when hit points are already low.
        height=max(20, min(44, int(21 + 8 * p + 4 * (tooth(n) - 0.8))) - 2 * max(0, ease - 2)),
        density=min(0.82, 0.50 + 0.15 * p + 0.08 * (tooth(n) - 0.8)),
        band_gap=1 if p > 0.35 else 2,
        big=0.10 + 0.25 * p,
        events=0.05 + 0.07 * p,
        unbreakable=0 if is_rest(n) else min(4, int(1 + 4 * p * tooth(n))),
        buffs=max(2, int(5 - 2 * p + (2 if is_rest(n) else 0))),
        kinds=[(SQUARE, 5.0 - 2 * p), (TRIANGLE, 1.0 + 2 * p), (REG_TRIANGLE, 0.8 + 1.5 * p),
               (DIAMOND, 1.0 + p), (CIRCLE, 1.2 + p), (OPEN_CLOSE, 0.3 + 1.2 * p)],
    )


# ---- building a board ------------------------------------------------------------------------

class Board:
    def __init__(self, n, height):
        self.n, self.h = n, height
        self.cells = {}  # (x, y) -> index into br, or "buff"
        self.br, self.bu = [], []

    def free(self, x, y, w=1, h=1):
        return all(0 <= x + i < COLS and FIRST_ROW <= y + j < self.h and (x + i, y + j) not in self.cells
                   for i in range(w) for j in range(h))

    def brick(self, x, y, hp, t=SQUARE, c=0, r=0, e=-1, w=1, h=1):
        if not self.free(x, y, w, h):
            return False
        for i in range(w):
            for j in range(h):
                self.cells[(x + i, y + j)] = len(self.br)
        self.br.append(dict(x=x, y=y, hp=max(1, int(hp)), w=w, h=h, t=t, c=c, r=r, e=e))
        return True

    def buff(self, x, y, kind):
        if not self.free(x, y):
            return False
        self.cells[(x, y)] = "buff"
        self.bu.append(dict(x=x, y=y, buff=kind))
        return True

    def clear_column_above(self, x, y):
        """Takes every brick that would come down onto (x, y) out of the map."""
        doomed = {self.cells[(x, yy)] for yy in range(y + 1, self.h)
                  if isinstance(self.cells.get((x, yy)), int)}
        if not doomed:
            return
        keep = [b for i, b in enumerate(self.br) if i not in doomed]
        self.br = []
        self.cells = {k: v for k, v in self.cells.items() if v == "buff"}
        for b in keep:
            self.brick(**b)

    def doc(self):
        br = sorted(self.br, key=lambda b: (b["y"], b["x"]))
        bu = sorted(self.bu, key=lambda b: (b["y"], b["x"]))
        return dict(l=self.n, h=self.h, br=br, bu=bu)


def mirror(x):
    return COLS - 1 - x


def row_hp(c, y, height, rng):
    """Higher rows come later and hold more: the player has grown balls by then."""
    climb = 1.0 + 0.6 * (y - FIRST_ROW) / max(1, height - FIRST_ROW)
    return c["hp"] * climb * (0.85 + 0.3 * rng.value())


def turned(kind, rng, style):
    if kind not in MIRROR_TURN:
        return 0
    return {"funnel": 0, "roof": 2, "mixed": rng.below(4)}[style]


def place_pair(board, x, y, hp, kind, colour, turn, event=-1):
    """A brick and its mirror image: most boards read left to right the same."""
    board.brick(x, y, hp, kind, colour, turn, event)
    if mirror(x) != x:
        t2 = MIRROR_TURN[kind][turn] if kind in MIRROR_TURN else turn
        board.brick(mirror(x), y, hp, kind, colour, t2, event)


def motif_row(board, c, y, rng, kind, colour):
    """One row of the map as a half-pattern mirrored onto the other half."""
    shape = rng.weighted([("full", 3), ("checker", 2), ("channel", 3), ("edges", 1), ("centre", 1)])
    style = rng.pick(["funnel", "roof", "mixed"])
    hp = row_hp(c, y, board.h, rng)
    offset = rng.below(2)
    gap = rng.between(1, 2)
    for x in range(6):
        keep = {
            "full": rng.chance(c["density"] + 0.15),
            "checker": (x + offset) % 2 == 0,
            "channel": x not in range(3 - gap, 3 + gap) and rng.chance(c["density"] + 0.2),
            "edges": x <= 2,
            "centre": x >= 2,
        }[shape]
        if keep:
            place_pair(board, x, y, hp, kind, colour, turned(kind, rng, style))


# Sizes the hand-made levels never use, each first shown off by a level of its own.
SIZE_DEBUT = {(2, 1): 33, (1, 2): 36}


def debut(board, c, rng):
    """The level that first shows a size lays a whole row of it across the middle."""
    if board.n == SIZE_DEBUT[(2, 1)]:
        for x in (0, 3, 6, 9):
            board.brick(x, 8, row_hp(c, 8, board.h, rng) * 1.5, SQUARE, 4, 0, -1, 2, 1)
    if board.n == SIZE_DEBUT[(1, 2)]:
        for x in (1, 3, 5, 7, 9):
            board.brick(x, 8, row_hp(c, 8, board.h, rng) * 1.5, SQUARE, 6, 0, -1, 1, 2)


def big_block(board, c, y, rng, colour):
    """Large squares, mirrored; they soak up balls and shield what lies above."""
    sizes = [s for s in [(2, 2), (3, 1), (2, 1), (1, 2), (3, 2), (2, 3)] if SIZE_DEBUT.get(s, 0) <= board.n]
    w, h = rng.pick(sizes)
    x = rng.between(0, 5 - w)
    hp = row_hp(c, y, board.h, rng) * (w * h) * 0.7
    board.brick(x, y, hp, SQUARE, colour, 0, -1, w, h)
    board.brick(COLS - x - w, y, hp, SQUARE, colour, 0, -1, w, h)


def fill_bands(board, c, rng):
    y = FIRST_ROW
    while y < board.h:
        colour = rng.below(9)
        kind = rng.weighted(c["kinds"])
        if y == FIRST_ROW and kind == OPEN_CLOSE:
            kind = SQUARE  # the rows a level opens with are never shut when the first shot comes
        band = rng.between(1, 3)
        for row in range(y, min(board.h, y + band)):
            if rng.chance(c["big"]) and row + 2 < board.h:
                big_block(board, c, row, rng, colour)
            motif_row(board, c, row, rng, kind, colour)
        y += band + rng.between(1, c["band_gap"] + 1)


def milestone_core(board, c, rng):
    """Every fiftieth level: a fortress in the middle of the board, one of four designs."""
    design = (board.n // 50) % 4
    base = 9
    colour = (board.n // 50) % 9
    hp = c["hp"] * 1.4
    if design == 0:  # a 3 x 3 keep between two towers
        board.brick(4, base, hp * 6, SQUARE, colour, 0, BOMB_4, 3, 3)
        for x in (1, 9):
            board.brick(x, base, hp * 3, SQUARE, colour, 0, -1, 1, 3)
    elif design == 1:  # a diamond ring around a lightning heart
        board.brick(5, base + 1, hp * 2, CIRCLE, colour, 0, LIGHTNING)
        for dx, dy in ((0, 2), (1, 1), (2, 0), (1, -1), (0, -2)):
            place_pair(board, 5 - dx, base + 1 + dy, hp, DIAMOND, colour, 0)
    elif design == 2:  # a roof of turned triangles over a missile battery
        for x in range(6):
            place_pair(board, x, base + 2 - x // 2, hp, TRIANGLE, colour, 0)
        for x in (3, 5, 7):
            board.brick(x, base - 1, hp, SQUARE, colour, 0, MISSILE)
    else:  # a wall of large bricks split by an open gate
        for x in (0, 3, 6):
            board.brick(x, base, hp * 3, SQUARE, colour, 0, -1, 2, 2)
        board.brick(9, base, hp * 3, SQUARE, colour, 0, -1, 2, 2)
        board.brick(5, base + 2, hp, OPEN_CLOSE, colour, 0, LASER)


def posts(board, c, rng):
    """Bricks that never move: each gets a chimney, since anything that came down onto one would
    stop there and could be left on the board for ever."""
    want = c["unbreakable"]
    tries = 0
    while want > 0 and tries < 30:
        tries += 1
        x = rng.pick([0, 1, 2, 3, 4, 5])
        y = rng.between(7, 11)
        if not board.free(x, y) or not board.free(mirror(x), y):
            continue
        for col in {x, mirror(x)}:
            board.clear_column_above(col, y)
            board.brick(col, y, 1, UNBREAKABLE, 8, 0, -1)
            want -= 1


def events(board, c, rng):
    """Brick events on a few single bricks; fixed bricks only where nothing stands above them."""
    kinds = [(BOMB, 4), (BOMB_LR, 2), (BOMB_UD, 2), (BOMB_4, 1.5), (MISSILE, 1.5), (LIGHTNING, 1.2),
             (GEMS, 0.8), (GIFT, 0.5), (LASER, 1.0), (FIX, 0.4)]
    fixed = []
    for b in board.br:
        if b["t"] == UNBREAKABLE or b["e"] != -1 or not rng.chance(c["events"]):
            continue
        e = rng.weighted(kinds)
        if e != FIX:
            b["e"] = e
        elif b["w"] * b["h"] == 1 and 6 <= b["y"] <= 11:
            fixed.append((b["x"], b["y"]))
    for x, y in fixed:
        board.clear_column_above(x, y)
        i = board.cells.get((x, y))
        if isinstance(i, int):
            board.br[i]["e"] = FIX


def buffs(board, c, rng):
    """Extra balls keep pace with the hit points; the rest are tools to aim with."""
    n = board.n
    p = (n - 30) / (LAST - 30)
    adds = [(ADD1, 3), (ADD2, 2), (ADD3, 1 + p), (ADD4, 0.5 + p), (ADD5, 0.2 + p)]
    tools = [(LASER_UD, 1), (LASER_LR, 1), (LASER_CROSS, 0.8), (LASER_X, 0.8), (RANDOM_90, 0.6),
             (RANDOM_360, 0.5), (LASER_CIRCLE, 0.6), (MOVING_BAR, 0.5), (SPLASH, 0.7)]
    wanted = c["buffs"] + int(c["difficulty"] * 1.5) + c["ease"]
    placed, tries = 0, 0
    while placed < wanted and tries < 200:
        tries += 1
        x, y = rng.below(COLS), rng.between(FIRST_ROW, board.h - 1)
        kind = rng.weighted(adds) if placed % 3 != 2 else rng.weighted(tools)
        if board.buff(x, y, kind):
            placed += 1


def stall_problems(doc):
    """Breakable bricks that would come to rest on a brick that never moves: once the rest is
    cleared such a board stops advancing, and a player who keeps missing plays on for ever."""
    still = set()
    for b in doc["br"]:
        if b["t"] == UNBREAKABLE or b["e"] == FIX:
            for i in range(b["w"]):
                still.add((b["x"] + i, b["y"]))
    found = []
    for b in doc["br"]:
        if b["t"] == UNBREAKABLE or b["e"] == FIX:
            continue
        for i in range(b["w"]):
            if any((b["x"] + i, y) in still for y in range(b["y"])):
                found.append("level %d: brick at (%d, %d) stops above a brick that never moves"
                             % (doc["l"], b["x"], b["y"]))
                break
    return found


def top_row(doc):
    return max(b["y"] + b["h"] - 1 for b in doc["br"] if b["t"] != UNBREAKABLE)


def make_level(n):
    # A redrawn level takes the next layout of its own: one where aiming did not beat random angles.
    rng = Rng(VERSION * 0x100000001B3 + n * 0x9E3779B1 + REDRAW.get(n, 0) * 0x2545F491)
    c = curve(n)
    board = Board(n, c["height"])
    if is_milestone(n):
        milestone_core(board, c, rng)
    debut(board, c, rng)
    fill_bands(board, c, rng)
    posts(board, c, rng)
    events(board, c, rng)
    buffs(board, c, rng)
    if top_row(board.doc()) < BOARD_ROWS + 3:
        # A closing trio on the last row, so the level still takes its shots.
        for x in (4, 5, 6):
            board.brick(x, board.h - 1, row_hp(c, board.h - 1, board.h, rng), CIRCLE, 3)
    doc = board.doc()
    # The last rows only arrive after (top row - 12) shots, so no level after 30 is won in three.
    assert top_row(doc) >= BOARD_ROWS + 3, "level %d ends too low" % n
    assert not stall_problems(doc), stall_problems(doc)
    return doc


def text_of(doc):
    return json.dumps(doc, separators=(",", ":")) + "\n"


def path_of(n):
    return os.path.join(OUT, "level_%04d.json" % n)


def main(argv):
    if "--curve" in argv:
        for n in range(FIRST, LAST + 1):
            c = curve(n)
            print("%4d %5.2f ease %d hp %5.1f rows %2d density %.2f target %.2f%s%s" % (
                n, c["difficulty"], c["ease"], c["hp"], c["height"], c["density"], target_rate(n),
                " rest" if is_rest(n) else "", " milestone" if is_milestone(n) else ""))
        return 0
    check = "--check" in argv
    differ = []
    for n in range(FIRST, LAST + 1):
        text = text_of(make_level(n))
        if check:
            try:
                with open(path_of(n)) as f:
                    if f.read() != text:
                        differ.append(path_of(n))
            except OSError:
                differ.append(path_of(n) + " (missing)")
        else:
            with open(path_of(n), "w") as f:
                f.write(text)
    for d in differ:
        print("gen_levels: %s differs from what the generator writes" % d, file=sys.stderr)
    return 1 if differ else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
