#!/usr/bin/env python3
"""Writes the brick catalogue tables, the free-item rows and the maps of levels 1-30.

The maps are hand-placed here row by row; run from the repository root:
    python3 tools/gen_gameplay_content.py
Each level is checked with a pessimistic play-out (every shot deals only 60 points to the
lowest bricks) so that it stays clearable with the starting 50 balls.
"""
import json
import os

OUT = os.path.join("resources", "Table")
H = 0.315  # half of the 0.63 cell

# kinds: square 0, triangle 1, regular_triangle 2, diamond 3, circle 4, open_and_close 5, unbreakable 6
KINDS = [
    dict(index=0, name="square", breachable=True, movedown=True, color_exchange=True, rotation=False),
    dict(index=1, name="triangle", breachable=True, movedown=True, color_exchange=True, rotation=True),
    dict(index=2, name="regular_triangle", breachable=True, movedown=True, color_exchange=True, rotation=True),
    dict(index=3, name="diamond", breachable=True, movedown=True, color_exchange=True, rotation=False),
    dict(index=4, name="circle", breachable=True, movedown=True, color_exchange=True, rotation=False),
    dict(index=5, name="open_and_close", breachable=True, movedown=True, color_exchange=True, rotation=False),
    dict(index=6, name="unbreakable", breachable=False, movedown=False, color_exchange=False, rotation=False),
]

SQUARE = [(-H, -H), (H, -H), (H, H), (-H, H)]
BASE_OUTLINE = {
    0: SQUARE,
    1: [(-H, -H), (H, -H), (-H, H)],                  # right angle at the lower left
    2: [(-H, -0.27), (H, -0.27), (0.0, 0.2756)],      # equilateral, apex up
    3: [(0.0, -H), (H, 0.0), (0.0, H), (-H, 0.0)],
    5: SQUARE,
    6: SQUARE,
}
# Triangles' digits sit at the centre of the inscribed circle, where they have the most room.
BASE_LABEL = {0: (0, 0), 1: (-0.1305, -0.1305), 2: (0.0, -0.0881), 3: (0, 0), 4: (0, 0), 5: (0, 0), 6: (0, 0)}


def turn(p, r):
    """Counter-clockwise by r quarter turns, as the sprite is turned."""
    x, y = p
    for _ in range(r):
        x, y = -y, x
    return (round(x, 4), round(y, 4))


def catalogue():
    shapes, labels = [], []
    for k in KINDS:
        t = k["index"]
        rots = range(4) if k["rotation"] else range(1)
        for r in rots:
            if t in BASE_OUTLINE:
                for p in BASE_OUTLINE[t]:
                    x, y = turn(p, r)
                    shapes.append(dict(type=t, rotation=r, x=x, y=y))
            x, y = turn(BASE_LABEL[t], r)
            labels.append(dict(type=t, rotation=r, x=x, y=y))
    return shapes, labels


# Colour codes 0-8 are the BRICK_COLOR_TYPE values; each ramp cools down as the points fall.
WHEEL = [7, 4, 8, 2, 1, 3, 0, 6, 5]  # red, orange, yellow, lightgreen, green, mint, blue, purple, pink


def colour_rows():
    rows = []
    keys = ["color_90", "color_80", "color_70", "color_60", "color_50", "color_40", "color_30", "color_20", "color_10"]
    for code in range(9):
        at = WHEEL.index(code)
        ramp = [WHEEL[(at + (i + 1) // 2) % 9] for i in range(1, 10)]
        row = dict(index=code + 1, color=code)
        row.update({k: v for k, v in zip(keys, ramp)})
        rows.append(row)
    return rows


FREE_ITEMS = [
    dict(index=0, level=3, type=0, count=1),   # REDUCE_HP once
    dict(index=1, level=5, type=1, count=1),   # ADD_BALL once
    dict(index=2, level=8, type=2, count=1),   # REMOVE_LASTLINE once
    dict(index=3, level=12, type=3, count=0),  # GOLDEN_AIM for the whole level
    dict(index=4, level=16, type=0, count=2),
    dict(index=5, level=20, type=1, count=2),
    dict(index=6, level=24, type=2, count=1),
    dict(index=7, level=28, type=3, count=1),
]


# ---- level maps ---------------------------------------------------------------

class Level:
    def __init__(self, n, height):
        self.n, self.h, self.br, self.bu = n, height, [], []

    def brick(self, x, y, hp, t=0, c=None, r=0, e=-1, w=1, h=1):
        c = (y + x // 4) % 9 if c is None else c
        self.br.append(dict(x=x, y=y, hp=hp, w=w, h=h, t=t, c=c, r=r, e=e))

    def row(self, y, xs, hp, **kw):
        for x in xs:
            self.brick(x, y, hp, **kw)

    def buff(self, x, y, kind):
        self.bu.append(dict(x=x, y=y, buff=kind))

    def doc(self):
        return dict(l=self.n, h=self.h, br=self.br, bu=self.bu)


ALL = range(11)
EVEN = range(0, 11, 2)
ODD = range(1, 11, 2)


def make_levels():
    L = {}

    def lv(n, h):
        L[n] = Level(n, h)
        return L[n]

    a = lv(1, 14)  # a few soft squares: learn to aim
    a.row(5, [3, 4, 5, 6, 7], 1)
    a.row(7, [2, 4, 6, 8], 2)
    a.row(9, [4, 5, 6], 3)

    a = lv(2, 16)
    a.row(5, ALL, 2)
    a.row(7, [1, 3, 5, 7, 9], 4)
    a.row(10, [0, 2, 4, 6, 8, 10], 5)
    a.row(13, [4, 5, 6], 6)

    a = lv(3, 16)  # the first extra ball
    a.row(5, [0, 1, 2, 3, 7, 8, 9, 10], 4)
    a.buff(5, 5, 0)
    a.row(8, ALL, 5)
    a.buff(2, 10, 0)
    a.row(11, [3, 4, 5, 6, 7], 7)

    a = lv(4, 16)  # round bricks
    a.row(5, EVEN, 5, t=4)
    a.row(7, ODD, 6, t=4)
    a.row(9, [2, 3, 4, 6, 7, 8], 6)
    a.buff(5, 9, 0)
    a.row(12, EVEN, 8, t=4)

    a = lv(5, 18)  # triangles
    a.row(5, [0, 1, 2, 3, 4], 6, t=1, r=0)
    a.row(5, [6, 7, 8, 9, 10], 6, t=1, r=1)
    a.row(8, ALL, 7)
    a.buff(5, 10, 1)
    a.row(11, [1, 3, 5, 7, 9], 9, t=1, r=0)
    a.row(14, [2, 4, 6, 8], 10)

    a = lv(6, 18)  # every way a triangle turns
    for i, x in enumerate(ALL):
        a.brick(x, 5, 7, t=1, r=i % 4)
    a.row(8, [0, 1, 2, 8, 9, 10], 8)
    a.buff(5, 8, 0)
    for i, x in enumerate([1, 3, 5, 7, 9]):
        a.brick(x, 11, 10, t=1, r=(i + 2) % 4)
    a.row(14, [3, 4, 5, 6, 7], 11)

    a = lv(7, 18)  # pointed triangles
    for i, x in enumerate(EVEN):
        a.brick(x, 5, 8, t=2, r=i % 4)
    a.row(7, ODD, 8)
    a.buff(5, 9, 1)
    for i, x in enumerate(ALL):
        a.brick(x, 11, 10, t=2, r=(i + 1) % 4)
    a.row(14, [4, 5, 6], 12, t=4)

    a = lv(8, 20)  # diamonds
    a.row(5, ALL, 8, t=3)
    a.row(8, [0, 2, 4, 6, 8, 10], 10)
    a.buff(5, 8, 1)
    a.row(11, [1, 2, 3, 7, 8, 9], 11, t=3)
    a.row(14, ALL, 9, t=4)
    a.row(17, [3, 5, 7], 14, t=3)

    a = lv(9, 20)  # the first large brick
    a.brick(4, 5, 20, w=2, h=2, c=0)
    a.row(5, [0, 1, 2, 8, 9, 10], 8)
    a.row(9, ALL, 10)
    a.buff(2, 11, 0)
    a.brick(1, 12, 25, w=2, h=2, c=6)
    a.brick(7, 12, 25, w=2, h=2, c=6)
    a.row(16, [4, 5, 6], 14, t=3)

    a = lv(10, 20)  # more extra balls and a mix
    a.row(5, [0, 1, 2, 3, 7, 8, 9, 10], 10)
    a.buff(5, 5, 11)
    a.row(8, ALL, 11, t=4)
    a.buff(4, 10, 1)
    for i, x in enumerate(ALL):
        kind = 1 + i % 3
        a.brick(x, 12, 12, t=kind, r=i % 4 if kind != 3 else 0)
    a.row(15, [2, 4, 6, 8], 16)

    a = lv(11, 20)  # bombs
    a.row(5, ALL, 10)
    a.br[-6]["e"] = 0  # the middle brick of the first row is a bomb
    a.row(6, [3, 4, 6, 7], 12)
    a.row(9, ALL, 12)
    a.br[-3]["e"] = 0
    a.br[-9]["e"] = 0
    a.row(10, [1, 2, 8, 9], 14)
    a.buff(5, 12, 1)
    a.row(14, [3, 4, 5, 6, 7], 16)

    a = lv(12, 22)  # line bombs
    a.row(5, ALL, 12)
    a.br[-1]["e"] = 1
    a.row(7, ALL, 12)
    a.br[-6]["e"] = 2
    a.row(10, [0, 1, 2, 3, 4, 6, 7, 8, 9, 10], 13, t=4)
    a.buff(5, 10, 11)
    a.row(13, ALL, 14, t=3)
    a.br[-11]["e"] = 1
    a.row(16, [2, 4, 6, 8], 18)
    a.br[-2]["e"] = 2

    a = lv(13, 22)  # the four-way bomb
    a.row(5, ALL, 13)
    a.row(6, ALL, 13)
    a.br[-6]["e"] = 3
    a.row(9, [1, 2, 3, 7, 8, 9], 14, t=1, r=2)
    a.buff(5, 9, 1)
    a.row(12, ALL, 15)
    a.br[-9]["e"] = 3
    a.row(15, [4, 5, 6], 18, t=4)
    a.br[-2]["e"] = 0

    a = lv(14, 22)  # lasers along a line
    a.row(5, [0, 1, 2, 3, 4, 6, 7, 8, 9, 10], 14)
    a.buff(5, 5, 2)
    a.row(8, [0, 1, 2, 3, 4, 5, 6, 7, 8, 9], 14)
    a.buff(10, 8, 3)
    a.row(11, ALL, 15, t=3)
    a.buff(5, 13, 0)
    a.row(14, [1, 3, 5, 7, 9], 18)

    a = lv(15, 22)  # cross and diagonal lasers
    a.row(5, ALL, 15)
    a.buff(5, 7, 4)
    a.row(9, [0, 1, 2, 3, 4, 6, 7, 8, 9, 10], 15, t=4)
    a.buff(5, 9, 5)
    a.row(11, ALL, 16)
    a.buff(2, 13, 1)
    a.row(14, [2, 3, 4, 6, 7, 8], 18, t=2, r=2)

    a = lv(16, 22)  # walls that never break; nothing stands above one, or it would stop there
    a.brick(0, 6, 1, t=6)
    a.brick(10, 6, 1, t=6)
    a.row(5, [1, 2, 3, 4, 5, 6, 7, 8, 9], 14)
    a.row(8, [2, 3, 4, 6, 7, 8], 16)
    a.brick(5, 9, 1, t=6)
    a.buff(5, 8, 1)
    a.row(11, [1, 2, 3, 4, 6, 7, 8, 9], 16, t=4)
    a.row(14, [3, 4, 6, 7], 18)
    a.row(16, [2, 8], 18)  # arrives on the fourth shot: soft as they are, no level after 10 falls in three

    a = lv(17, 22)  # bricks that open and close
    a.row(5, EVEN, 6, t=5)
    a.row(5, ODD, 8)
    a.row(8, ALL, 7, t=5)
    a.buff(5, 10, 11)
    a.row(11, [1, 2, 3, 7, 8, 9], 12)
    a.row(14, [4, 5, 6], 10, t=5)
    a.row(16, [1, 9], 12)

    a = lv(18, 22)  # the swinging deflector
    a.row(5, ALL, 15)
    a.buff(5, 7, 6)
    a.row(9, [0, 1, 2, 3, 7, 8, 9, 10], 16, t=3)
    a.buff(5, 10, 1)
    a.row(12, ALL, 17)
    a.row(15, [2, 4, 6, 8], 20, t=4)

    a = lv(19, 22)  # the turning cannon
    a.row(5, ALL, 16)
    a.buff(5, 7, 7)
    a.row(9, ALL, 16, t=1, r=3)
    a.buff(2, 11, 6)
    a.buff(8, 11, 1)
    a.row(13, [1, 3, 5, 7, 9], 20)
    a.row(15, [4, 6], 22, t=4)

    a = lv(20, 24)  # missiles
    a.row(5, ALL, 16)
    a.br[-6]["e"] = 4
    a.row(8, [0, 1, 2, 3, 4, 6, 7, 8, 9, 10], 17, t=4)
    a.buff(5, 8, 11)
    a.row(11, ALL, 17)
    a.br[-2]["e"] = 4
    a.br[-10]["e"] = 4
    a.row(14, [3, 4, 5, 6, 7], 20, t=3)
    a.row(17, [1, 9], 24)

    a = lv(21, 24)  # lightning
    a.row(5, ALL, 16)
    a.br[-6]["e"] = 5
    a.row(8, ALL, 18)
    a.buff(5, 10, 1)
    a.row(11, [0, 1, 2, 3, 4, 6, 7, 8, 9, 10], 18, t=4)
    a.br[-1]["e"] = 5
    a.row(14, [2, 4, 6, 8], 22)
    a.row(16, [3, 7], 22)

    a = lv(22, 24)  # gems
    a.row(5, ALL, 17)
    a.br[-2]["e"] = 7
    a.br[-10]["e"] = 7
    a.row(8, ALL, 18, t=1, r=1)
    a.buff(5, 10, 11)
    a.row(11, ALL, 18)
    a.br[-6]["e"] = 7
    a.row(14, [3, 5, 7], 24, t=3)

    a = lv(23, 24)  # splash energy
    a.row(5, [0, 1, 2, 3, 7, 8, 9, 10], 17)
    for x, y in ((5, 5), (4, 7), (6, 7), (5, 9), (2, 9), (8, 9)):
        a.buff(x, y, 10)
    a.row(11, ALL, 20)
    a.buff(5, 13, 1)
    a.row(14, [2, 3, 4, 6, 7, 8], 22, t=4)

    a = lv(24, 24)  # bricks that stay put
    a.row(5, ALL, 18)
    a.brick(2, 8, 20, e=8)
    a.brick(8, 8, 20, e=8)
    a.row(8, [0, 1, 3, 4, 5, 6, 7, 9, 10], 18)
    a.buff(5, 10, 11)
    a.row(11, [0, 1, 3, 4, 5, 6, 7, 9, 10], 20, t=3)
    a.row(14, [4, 5, 6], 24)

    a = lv(25, 24)  # laser showers
    a.row(5, ALL, 18)
    a.br[-6]["e"] = 9
    a.row(9, ALL, 20, t=4)
    a.buff(5, 11, 1)
    a.row(12, ALL, 20)
    a.br[-3]["e"] = 9
    a.br[-9]["e"] = 9
    a.row(15, [3, 5, 7], 26, t=2, r=0)

    a = lv(26, 26)  # the large squares
    a.brick(0, 5, 30, w=3, h=1, c=1)
    a.brick(8, 5, 30, w=3, h=1, c=1)
    a.brick(4, 5, 45, w=3, h=3, c=7)
    a.row(9, [0, 1, 2, 8, 9, 10], 20)
    a.buff(5, 9, 12)
    a.brick(1, 11, 40, w=2, h=3, c=4)
    a.brick(8, 11, 40, w=2, h=3, c=4)
    a.row(11, [4, 5, 6], 22, t=4)
    a.row(16, ALL, 22)

    a = lv(27, 26)  # the whirl and the biggest extra balls
    a.row(5, ALL, 20)
    a.buff(5, 7, 8)
    a.row(8, [0, 1, 2, 3, 4, 6, 7, 8, 9, 10], 20, t=3)
    a.row(6, [4, 6], 20)
    a.buff(2, 10, 12)
    a.buff(8, 10, 13)
    a.row(12, ALL, 22)
    a.row(15, [2, 4, 6, 8], 26, t=4)

    a = lv(28, 26)  # a still bar and a gift
    a.row(5, ALL, 20)
    a.buff(5, 7, 9)
    a.row(9, ALL, 22, t=1, r=2)
    a.br[-6]["e"] = 6
    a.buff(5, 11, 13)
    a.row(13, [0, 1, 2, 3, 4, 6, 7, 8, 9, 10], 22)
    a.br[-5]["e"] = 0
    a.row(16, [3, 5, 7], 28, t=4)

    a = lv(29, 26)  # everything so far, in a tighter board
    a.row(5, ALL, 12)
    a.br[-6]["e"] = 3
    a.brick(0, 7, 1, t=6)
    a.row(7, [1, 2, 3, 7, 8, 9], 16, t=5)
    a.buff(5, 7, 4)
    a.brick(10, 7, 1, t=6)
    a.row(10, range(1, 10), 20, t=2, r=1)
    a.br[-1]["e"] = 4
    a.buff(5, 12, 13)
    a.brick(4, 13, 60, w=3, h=2, c=8)
    a.row(13, [1, 9], 24, t=3)
    a.row(17, [2, 5, 8], 28, t=4)
    a.br[-2]["e"] = 5

    a = lv(30, 28)  # the grand mix
    a.row(5, ALL, 12)
    a.br[-6]["e"] = 0
    a.br[-1]["e"] = 7
    a.row(7, [0, 1, 2, 3, 4, 6, 7, 8, 9, 10], 16, t=4)
    a.buff(5, 7, 10)
    a.row(10, ALL, 20, t=1, r=0)
    a.br[-3]["e"] = 9
    a.buff(2, 12, 13)
    a.buff(8, 12, 7)
    a.brick(3, 13, 40, w=2, h=2, c=6, e=1)
    a.brick(6, 13, 40, w=2, h=2, c=6, e=2)
    a.row(13, [0, 10], 20, t=5)
    a.row(16, ALL, 18, t=3)
    a.br[-6]["e"] = 8
    a.row(19, [2, 4, 6, 8], 22)
    return [L[n] for n in sorted(L)]


def stranded(level):
    """Bricks that would come to rest on one that never moves (unbreakable, or fixed in place):
    left last, they would stop the board for good."""
    still = {(b["x"] + i, b["y"]) for b in level.br if b["t"] == 6 or b["e"] == 8 for i in range(b["w"])}
    return [b for b in level.br if b["t"] != 6 and b["e"] != 8
            and any((b["x"] + i, y) in still for i in range(b["w"]) for y in range(b["y"]))]


def playout(level, damage_per_shot=60, start_balls=50):
    """Pessimistic clearability: each shot only deals `damage_per_shot` points, lowest bricks first."""
    bricks = [dict(b) for b in level.br if b["t"] != 6]
    rows_moved = 0
    for shot in range(200):
        if not bricks:
            return shot
        visible = [b for b in bricks if b["y"] - rows_moved <= 12]
        visible.sort(key=lambda b: (b["y"], b["x"]))
        left = damage_per_shot
        for b in visible:
            take = min(left, b["hp"])
            b["hp"] -= take
            left -= take
            if left == 0:
                break
        bricks = [b for b in bricks if b["hp"] > 0]
        rows_moved += 1
        if any(b["y"] - rows_moved <= 0 for b in bricks):
            return None
    return None


def main():
    os.makedirs(os.path.join(OUT, "Output"), exist_ok=True)
    shapes, labels = catalogue()

    def write(name, data):
        with open(os.path.join(OUT, name + ".json"), "w") as f:
            json.dump(data, f, indent=1 if name in ("brick", "brickColor", "freeItem") else None)
            f.write("\n")

    write("brick", KINDS)
    write("brickColor", colour_rows())
    write("brickShape", shapes)
    write("brickHpPosi", labels)
    write("freeItem", FREE_ITEMS)
    for level in make_levels():
        shots = playout(level)
        assert shots is not None, "level %d is not clearable in the pessimistic play-out" % level.n
        assert min(b["y"] for b in level.br) >= 4, "level %d uses the lowest rows" % level.n
        assert not stranded(level), "level %d strands bricks on one that never moves" % level.n
        with open(os.path.join(OUT, "Output", "level_%04d.json" % level.n), "w") as f:
            json.dump(level.doc(), f, separators=(",", ":"))
            f.write("\n")
        print("level %2d: %3d bricks, %2d buffs, pessimistic clear in %d shots" % (
            level.n, len(level.br), len(level.bu), shots))


if __name__ == "__main__":
    main()
