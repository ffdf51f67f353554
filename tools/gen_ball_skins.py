#!/usr/bin/env python3
"""Writes the 40 ball skins, assets/balls/ball_<index>.svg, one drawn pattern each.

    python3 tools/gen_ball_skins.py            writes the files
    python3 tools/gen_ball_skins.py --check    exit 1 naming every committed skin that differs

Every skin shares the body (a shaded disc, its rim and the gloss) and has a pattern of its own,
drawn big and bold: the ball is 35 px across in play, so a pattern is a few large shapes, never
fine lines. Colours come from a short list of colourways; no two neighbours in the table share one.
Standard library only.
"""

import math
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
OUT = ROOT / "assets" / "balls"

# main body, its shade (rim and edge of the gradient), the pattern's ink
WAYS = [
    ("#FFFFFF", "#C9D6E6", "#2F8FE0"),  # snow
    ("#FFD84A", "#E8A21A", "#D0441A"),  # sun
    ("#FF6B6B", "#C93C4A", "#FFFFFF"),  # coral
    ("#5FE3B5", "#1E9E86", "#0E4E5E"),  # mint
    ("#A77BFF", "#6B3FD1", "#FFE066"),  # violet
    ("#3D7BFF", "#2450B8", "#FFFFFF"),  # ocean
    ("#FF9A3D", "#C8641A", "#4A1E00"),  # tangerine
    ("#2E2E3A", "#14141C", "#FFCF3D"),  # night
    ("#F58AC8", "#C1508E", "#FFFFFF"),  # rose
    ("#8BD14A", "#4E8F1E", "#1F3D0A"),  # lime
]


def star(cx, cy, outer, inner, points, turn=-90.0):
    pts = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(turn + i * 180.0 / points)
        pts.append(f"{cx + r * math.cos(a):.1f},{cy + r * math.sin(a):.1f}")
    return "M" + " L".join(pts) + " Z"


def polygon(cx, cy, r, sides, turn=-90.0):
    pts = []
    for i in range(sides):
        a = math.radians(turn + i * 360.0 / sides)
        pts.append(f"{cx + r * math.cos(a):.1f},{cy + r * math.sin(a):.1f}")
    return "M" + " L".join(pts) + " Z"


# Each pattern: the SVG inside the disc's clip, with A the ink and M the body colour.
PATTERNS = [
    ("plain gloss", ""),
    ("one band", '<rect x="0" y="50" width="128" height="28" fill="A" transform="rotate(-20 64 64)"/>'),
    ("halves", '<rect x="64" y="0" width="64" height="128" fill="A" transform="rotate(25 64 64)"/>'),
    ("dots", "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="A"/>'
                     for x, y, r in [(40, 72, 11), (80, 44, 10), (86, 90, 12), (50, 104, 8), (104, 62, 7)])),
    ("star", f'<path d="{star(64, 66, 40, 17, 5)}" fill="A" stroke="A" stroke-width="4" stroke-linejoin="round"/>'),
    ("target", '<circle cx="64" cy="64" r="40" fill="none" stroke="A" stroke-width="10"/>'
               '<circle cx="64" cy="64" r="16" fill="A"/>'),
    ("swirl", '<path d="M64 8 A28 28 0 0 1 64 64 A28 28 0 0 0 64 120 A56 56 0 0 1 64 8 Z" fill="A"/>'),
    ("quarters", '<rect x="64" y="0" width="64" height="64" fill="A"/><rect x="0" y="64" width="64" height="64" fill="A"/>'),
    ("two bands", '<rect x="0" y="34" width="128" height="16" fill="A"/><rect x="0" y="78" width="128" height="16" fill="A"/>'),
    ("three stripes", "".join(f'<rect x="{x}" y="0" width="14" height="128" fill="A"/>' for x in (29, 57, 85))),
    ("triangle", f'<path d="{polygon(64, 72, 46, 3)}" fill="A" stroke="A" stroke-width="6" stroke-linejoin="round"/>'),
    ("heart", '<path d="M64 104 C30 80 22 58 34 44 C46 30 62 38 64 50 C66 38 82 30 94 44 C106 58 98 80 64 104 Z" fill="A"/>'),
    ("crescent", '<circle cx="58" cy="64" r="38" fill="A"/><circle cx="76" cy="56" r="32" fill="M"/>'),
    ("plus", '<rect x="50" y="14" width="28" height="100" rx="6" fill="A"/><rect x="14" y="50" width="100" height="28" rx="6" fill="A"/>'),
    ("cross", '<g transform="rotate(45 64 64)"><rect x="52" y="0" width="24" height="128" fill="A"/>'
              '<rect x="0" y="52" width="128" height="24" fill="A"/></g>'),
    ("chevrons", '<path d="M14 46 L64 76 L114 46" fill="none" stroke="A" stroke-width="14" stroke-linejoin="miter"/>'
                 '<path d="M14 82 L64 112 L114 82" fill="none" stroke="A" stroke-width="14" stroke-linejoin="miter"/>'),
    ("zigzag", '<path d="M0 64 L21 44 L43 84 L64 44 L85 84 L107 44 L128 64" fill="none" stroke="A" stroke-width="15" '
               'stroke-linejoin="miter"/>'),
    ("waves", "".join(f'<path d="M-8 {y} Q10 {y - 18} 28 {y} T64 {y} T100 {y} T136 {y}" fill="none" stroke="A" '
                      f'stroke-width="13"/>' for y in (46, 86))),
    ("checks", "".join(f'<rect x="{8 + 28 * c}" y="{8 + 28 * r}" width="28" height="28" fill="A"/>'
                       for r in range(4) for c in range(4) if (r + c) % 2 == 0)),
    ("spiral", '<path d="M64 64 m0 -6 a6 6 0 1 1 -6 6 a14 14 0 0 1 14 -14 a22 22 0 0 1 22 22 a30 30 0 0 1 -30 30 '
               'a38 38 0 0 1 -38 -38" fill="none" stroke="A" stroke-width="9" stroke-linecap="round"/>'),
    ("flower", "".join(f'<ellipse cx="64" cy="38" rx="14" ry="24" fill="A" transform="rotate({a} 64 64)"/>'
                       for a in range(0, 360, 72)) + '<circle cx="64" cy="64" r="12" fill="M"/>'),
    ("sun", '<circle cx="64" cy="64" r="20" fill="A"/>' + "".join(
        f'<rect x="60" y="12" width="8" height="22" rx="4" fill="A" transform="rotate({a} 64 64)"/>'
        for a in range(0, 360, 45))),
    ("lightning", '<path d="M74 10 L36 70 L60 70 L50 118 L92 52 L68 52 L80 10 Z" fill="A"/>'),
    ("diamond", f'<path d="{polygon(64, 64, 42, 4)}" fill="A"/><path d="{polygon(64, 64, 18, 4)}" fill="M"/>'),
    ("football", f'<path d="{polygon(64, 64, 18, 5)}" fill="A"/>' + "".join(
        f'<path d="{polygon(64 + 50 * math.cos(math.radians(-90 + 72 * i + 36)), 64 + 50 * math.sin(math.radians(-90 + 72 * i + 36)), 16, 5, 90 + 72 * i)}" fill="A"/>'
        for i in range(5))),
    ("seams", '<path d="M16 30 C48 48 48 80 16 98" fill="none" stroke="A" stroke-width="9"/>'
              '<path d="M112 30 C80 48 80 80 112 98" fill="none" stroke="A" stroke-width="9"/>'),
    ("court lines", '<rect x="60" y="0" width="8" height="128" fill="A"/><rect x="0" y="60" width="128" height="8" fill="A"/>'
                    '<path d="M28 14 C46 40 46 88 28 114" fill="none" stroke="A" stroke-width="8"/>'
                    '<path d="M100 14 C82 40 82 88 100 114" fill="none" stroke="A" stroke-width="8"/>'),
    ("eye", '<ellipse cx="64" cy="66" rx="44" ry="26" fill="#FFFFFF"/><circle cx="64" cy="66" r="19" fill="A"/>'
            '<circle cx="64" cy="66" r="8" fill="#101018"/>'),
    ("face", '<ellipse cx="46" cy="54" rx="8" ry="12" fill="A"/><ellipse cx="82" cy="54" rx="8" ry="12" fill="A"/>'
             '<path d="M36 78 Q64 106 92 78" fill="none" stroke="A" stroke-width="9" stroke-linecap="round"/>'),
    ("number disc", '<circle cx="64" cy="66" r="30" fill="#FFFFFF"/><circle cx="64" cy="55" r="9" fill="none" '
                    'stroke="#101018" stroke-width="6"/><circle cx="64" cy="77" r="11" fill="none" stroke="#101018" '
                    'stroke-width="6"/>'),
    ("planet ring", '<ellipse cx="64" cy="66" rx="62" ry="16" fill="none" stroke="A" stroke-width="12" '
                    'transform="rotate(-18 64 66)"/><circle cx="64" cy="66" r="24" fill="M"/>'
                    '<path d="M40 66 A24 24 0 0 0 88 66" fill="A" opacity="0.55" transform="rotate(-18 64 66)"/>'),
    ("snowflake", "".join(f'<g transform="rotate({a} 64 64)"><rect x="60" y="16" width="8" height="96" rx="4" fill="A"/>'
                          f'<path d="M50 28 L64 40 L78 28" fill="none" stroke="A" stroke-width="7"/>'
                          f'<path d="M50 100 L64 88 L78 100" fill="none" stroke="A" stroke-width="7"/></g>'
                          for a in (0, 60, 120))),
    ("leaf", '<path d="M24 104 C24 50 54 24 106 22 C104 76 78 104 24 104 Z" fill="A"/>'
             '<path d="M30 98 C52 76 70 58 96 32" fill="none" stroke="M" stroke-width="6"/>'),
    ("drop", '<path d="M64 14 C80 42 94 58 94 78 A30 30 0 0 1 34 78 C34 58 48 42 64 14 Z" fill="A"/>'),
    ("three stars", "".join(f'<path d="{star(x, y, r, r * 0.45, 5)}" fill="A"/>'
                            for x, y, r in [(40, 48, 22), (88, 56, 18), (60, 96, 16)])),
    ("dotted rim", "".join(
        f'<circle cx="{64 + 40 * math.cos(math.radians(a)):.1f}" cy="{64 + 40 * math.sin(math.radians(a)):.1f}" r="11" fill="A"/>'
        for a in range(0, 360, 45))),
    ("arrow", '<path d="M64 14 L104 58 L78 58 L78 114 L50 114 L50 58 L24 58 Z" fill="A"/>'),
    ("hourglass", '<path d="M8 8 L120 8 L64 64 Z" fill="A"/><path d="M8 120 L120 120 L64 64 Z" fill="A"/>'),
    ("frame", '<rect x="30" y="30" width="68" height="68" rx="6" fill="none" stroke="A" stroke-width="13"/>'),
    ("crown", '<path d="M26 92 L22 44 L44 66 L64 34 L84 66 L106 44 L102 92 Z" fill="A" stroke="A" stroke-width="4" '
              'stroke-linejoin="round"/><rect x="26" y="96" width="76" height="12" rx="3" fill="A"/>'),
]

# Colourway of each skin: the first is the plain white starter; the rest turn through the list so
# neighbours differ.
def way_of(index):
    return 0 if index == 0 else (index * 3) % len(WAYS)


def skin(index):
    name, body = PATTERNS[index]
    main, shade, ink = WAYS[way_of(index)]
    pattern = body.replace('"A"', f'"{ink}"').replace('"M"', f'"{main}"')
    return f'''<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">
  <!-- ball skin {index}: {name} -->
  <defs>
    <radialGradient id="body" cx="0.38" cy="0.32" r="0.75">
      <stop offset="0" stop-color="{main}"/>
      <stop offset="0.7" stop-color="{main}"/>
      <stop offset="1" stop-color="{shade}"/>
    </radialGradient>
    <clipPath id="round"><circle cx="64" cy="64" r="56"/></clipPath>
  </defs>
  <circle cx="64" cy="64" r="56" fill="url(#body)"/>
  <g clip-path="url(#round)">{pattern}</g>
  <circle cx="64" cy="64" r="56" fill="none" stroke="{shade}" stroke-width="5"/>
  <ellipse cx="46" cy="38" rx="17" ry="10" transform="rotate(-30 46 38)" fill="#FFFFFF" fill-opacity="0.55"/>
</svg>
'''


def main(argv):
    check = "--check" in argv
    assert len(PATTERNS) == 40
    bad = []
    if not check:
        OUT.mkdir(parents=True, exist_ok=True)
    for index in range(len(PATTERNS)):
        path = OUT / f"ball_{index}.svg"
        text = skin(index)
        if check:
            if not path.exists() or path.read_text() != text:
                bad.append(str(path.relative_to(ROOT)))
        else:
            path.write_text(text)
    for b in bad:
        print(f"{b}: differs from tools/gen_ball_skins.py", file=sys.stderr)
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
