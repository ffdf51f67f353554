#!/usr/bin/env python3
"""Colour vision deficiency check for the brick colours.

  cvd_simulate.py image IN.png OUT.png [--only protan|deutan|tritan]
      writes the picture as seen with each deficiency; without --only, OUT.png holds the original
      and the three simulations side by side (original, protanopia, deuteranopia, tritanopia).
  cvd_simulate.py selftest
      checks the colour difference against the published test pairs and the simulation on
      pictures it writes and reads back; exits 1 naming a failed check.
  cvd_simulate.py ramps [--palette Cool|Pastel|Passion]
      CIEDE2000 between neighbouring colours of every ramp of resources/Table/brickColor.json,
      from the face colours in resources/Table/brickFace.json, normal and under each simulation.

Simulation matrices: G. M. Machado, M. M. Oliveira, L. A. F. Fernandes, "A Physiologically-based
Model for Simulation of Color Vision Deficiency", IEEE Transactions on Visualization and Computer
Graphics 15(6), 2009, table of pre-computed matrices, severity 1.0; applied to linear RGB.
Colour difference: CIEDE2000 as given by G. Sharma, W. Wu, E. N. Dalal, "The CIEDE2000
Color-Difference Formula", Color Research and Application 30(1), 2005; sRGB and D65 white.
Standard library only, so it runs on a bare Debian.
"""

import argparse
import json
import math
import struct
import sys
import zlib
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent

MATRICES = {
    "protan": ((0.152286, 1.052583, -0.204868), (0.114503, 0.786281, 0.099216), (-0.003882, -0.048116, 1.051998)),
    "deutan": ((0.367322, 0.860646, -0.227968), (0.280085, 0.672501, 0.047413), (-0.011820, 0.042940, 0.968881)),
    "tritan": ((1.255528, -0.076749, -0.178779), (-0.078411, 0.930809, 0.147602), (0.004733, 0.691367, 0.303900)),
}
NAMES = ["blue", "green", "lightgreen", "mint", "orange", "pink", "purple", "red", "yellow"]


def to_linear(c):
    c /= 255.0
    return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4


def to_srgb(c):
    c = min(max(c, 0.0), 1.0)
    v = c * 12.92 if c <= 0.0031308 else 1.055 * c ** (1 / 2.4) - 0.055
    return int(round(v * 255))


def simulate(rgb, kind):
    if kind is None:
        return rgb
    lin = [to_linear(float(c)) for c in rgb]
    m = MATRICES[kind]
    return tuple(to_srgb(sum(m[i][j] * lin[j] for j in range(3))) for i in range(3))


def lab(rgb):
    r, g, b = (to_linear(float(c)) for c in rgb)
    x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047
    y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b
    z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883

    def f(t):
        return t ** (1 / 3) if t > (6 / 29) ** 3 else t / (3 * (6 / 29) ** 2) + 4 / 29

    return 116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))


def ciede2000(lab1, lab2):
    l1, a1, b1 = lab1
    l2, a2, b2 = lab2
    c1, c2 = math.hypot(a1, b1), math.hypot(a2, b2)
    cm = (c1 + c2) / 2
    g = 0.5 * (1 - math.sqrt(cm ** 7 / (cm ** 7 + 25 ** 7)))
    a1p, a2p = (1 + g) * a1, (1 + g) * a2
    c1p, c2p = math.hypot(a1p, b1), math.hypot(a2p, b2)
    h1p = math.degrees(math.atan2(b1, a1p)) % 360 if c1p else 0.0
    h2p = math.degrees(math.atan2(b2, a2p)) % 360 if c2p else 0.0
    dl, dc = l2 - l1, c2p - c1p
    if c1p * c2p == 0:
        dh = 0.0
    elif abs(h2p - h1p) <= 180:
        dh = h2p - h1p
    else:
        dh = h2p - h1p - 360 if h2p > h1p else h2p - h1p + 360
    dH = 2 * math.sqrt(c1p * c2p) * math.sin(math.radians(dh / 2))
    lm, cmp_ = (l1 + l2) / 2, (c1p + c2p) / 2
    if c1p * c2p == 0:
        hm = h1p + h2p
    elif abs(h1p - h2p) <= 180:
        hm = (h1p + h2p) / 2
    else:
        hm = (h1p + h2p + 360) / 2 if h1p + h2p < 360 else (h1p + h2p - 360) / 2
    t = (1 - 0.17 * math.cos(math.radians(hm - 30)) + 0.24 * math.cos(math.radians(2 * hm))
         + 0.32 * math.cos(math.radians(3 * hm + 6)) - 0.20 * math.cos(math.radians(4 * hm - 63)))
    dtheta = 30 * math.exp(-(((hm - 275) / 25) ** 2))
    rc = 2 * math.sqrt(cmp_ ** 7 / (cmp_ ** 7 + 25 ** 7))
    sl = 1 + 0.015 * (lm - 50) ** 2 / math.sqrt(20 + (lm - 50) ** 2)
    sc = 1 + 0.045 * cmp_
    sh = 1 + 0.015 * cmp_ * t
    rt = -math.sin(math.radians(2 * dtheta)) * rc
    return math.sqrt((dl / sl) ** 2 + (dc / sc) ** 2 + (dH / sh) ** 2 + rt * (dc / sc) * (dH / sh))


# PNG, 8 bits per channel, grey, RGB or RGBA, not interlaced: what the game's screenshots are.
def read_png(path):
    data = Path(path).read_bytes()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        sys.exit(f"{path}: not a PNG")
    pos, idat, width = 8, b"", 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, ctype, _, _, interlace = struct.unpack(">IIBBBBB", body)
            channels = {0: 1, 2: 3, 6: 4, 4: 2}.get(ctype)
            if depth != 8 or channels is None or interlace:
                sys.exit(f"{path}: only 8-bit grey, RGB or RGBA PNGs without interlacing")
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, prev = [], bytearray(stride)
    for y in range(height):
        f = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = prev[i]
            c = prev[i - channels] if i >= channels else 0
            if f == 1:
                line[i] = (line[i] + a) & 255
            elif f == 2:
                line[i] = (line[i] + b) & 255
            elif f == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        prev = line
    pixels = []
    for line in rows:
        row = []
        for x in range(width):
            px = line[x * channels:(x + 1) * channels]
            row.append(tuple(px[:3]) if channels >= 3 else (px[0],) * 3)
        pixels.append(row)
    return pixels


def write_png(path, pixels):
    height, width = len(pixels), len(pixels[0])
    raw = b"".join(b"\x00" + bytes(c for px in row for c in px) for row in pixels)

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

    Path(path).write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
                           + chunk(b"IDAT", zlib.compress(raw, 6)) + chunk(b"IEND", b""))


def simulate_image(pixels, kind):
    cache = {}
    out = []
    for row in pixels:
        new = []
        for px in row:
            if px not in cache:
                cache[px] = simulate(px, kind)
            new.append(cache[px])
        out.append(new)
    return out


def run_image(args):
    pixels = read_png(args.input)
    if args.only:
        write_png(args.output, simulate_image(pixels, args.only))
        return
    panels = [pixels] + [simulate_image(pixels, k) for k in ("protan", "deutan", "tritan")]
    gap = [(255, 255, 255)] * 8
    write_png(args.output, [sum((p[y] + gap for p in panels), [])[:-8] for y in range(len(pixels))])


def hex_rgb(h):
    return tuple(int(h[i:i + 2], 16) for i in (1, 3, 5))


def ramp_pairs():
    rows = json.loads((ROOT / "resources/Table/brickColor.json").read_text())
    keys = ["color"] + [f"color_{p}" for p in range(90, 0, -10)]
    pairs = []
    for row in rows:
        ramp = [row[k] for k in keys]
        for a, b in zip(ramp, ramp[1:]):
            if a != b and (a, b) not in pairs and (b, a) not in pairs:
                pairs.append((a, b))
    return pairs


def run_ramps(args):
    faces = json.loads((ROOT / "resources/Table/brickFace.json").read_text())
    palettes = [args.palette] if args.palette else list(faces)
    print("palette,pair,normal,protan,deutan,tritan")
    for palette in palettes:
        colours = {i: hex_rgb(c["base"]) for i, c in enumerate(faces[palette])}
        for a, b in ramp_pairs():
            figures = [ciede2000(lab(simulate(colours[a], k)), lab(simulate(colours[b], k)))
                       for k in (None, "protan", "deutan", "tritan")]
            print(f"{palette},{NAMES[a]}-{NAMES[b]}," + ",".join(f"{v:.1f}" for v in figures))


# Test pairs from Sharma, Wu and Dalal's table of CIEDE2000 test data (Lab 1, Lab 2, difference).
SHARMA_PAIRS = [
    ((50.0, 2.6772, -79.7751), (50.0, 0.0, -82.7485), 2.0425),
    ((50.0, -1.3802, -84.2814), (50.0, 0.0, -82.7485), 1.0000),
    ((50.0, 0.0, 0.0), (50.0, -1.0, 2.0), 2.3669),
    ((50.0, 2.49, -0.001), (50.0, -2.49, 0.0011), 7.2195),
    ((50.0, 2.5, 0.0), (73.0, 25.0, -18.0), 27.1492),
    ((50.0, 2.5, 0.0), (50.0, 3.1736, 0.5854), 1.0000),
    ((60.2574, -34.0099, 36.2677), (60.4626, -34.1751, 39.4387), 1.2644),
    ((22.7233, 20.0904, -46.6940), (23.0331, 14.9730, -42.5619), 2.0373),
    ((2.0776, 0.0795, -1.1350), (0.9033, -0.0636, -0.5514), 0.9082),
]


def run_selftest(_args):
    failed = []
    for lab1, lab2, expected in SHARMA_PAIRS:
        for a, b in ((lab1, lab2), (lab2, lab1)):
            got = ciede2000(a, b)
            if abs(got - expected) > 5e-5:
                failed.append(f"CIEDE2000 {a} {b}: {got:.4f}, expected {expected:.4f}")
    # Greys stay grey under every matrix (rows of each sum to 1), and red and green meet for the
    # red-green deficiencies while staying apart for the blue-yellow one.
    for kind in MATRICES:
        grey = simulate((128, 128, 128), kind)
        if max(abs(c - 128) for c in grey) > 1:
            failed.append(f"{kind}: grey 128 becomes {grey}")
    red, green = (230, 69, 60), (31, 168, 90)

    def gap(kind):
        return ciede2000(lab(simulate(red, kind)), lab(simulate(green, kind)))

    if not (gap("deutan") < gap(None) / 2 and gap("protan") < gap(None) / 2 and gap("tritan") > gap(None) / 2):
        failed.append("red and green: " + ", ".join(f"{k} {gap(k):.1f}" for k in (None, "protan", "deutan", "tritan")))
    import tempfile
    with tempfile.TemporaryDirectory() as d:
        picture = [[(x * 8, y * 8, 255 - x * 8) for x in range(32)] for y in range(16)]
        write_png(f"{d}/in.png", picture)
        if read_png(f"{d}/in.png") != picture:
            failed.append("a written picture reads back different")
        run_image(argparse.Namespace(input=f"{d}/in.png", output=f"{d}/out.png", only="tritan"))
        if read_png(f"{d}/out.png") != simulate_image(picture, "tritan"):
            failed.append("the simulated picture is not the simulation of each pixel")
    for line in failed:
        print(line, file=sys.stderr)
    sys.exit(1 if failed else 0)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    sub = parser.add_subparsers(dest="mode", required=True)
    image = sub.add_parser("image")
    image.add_argument("input")
    image.add_argument("output")
    image.add_argument("--only", choices=sorted(MATRICES))
    ramps = sub.add_parser("ramps")
    ramps.add_argument("--palette", choices=["Cool", "Pastel", "Passion"])
    sub.add_parser("selftest")
    args = parser.parse_args()
    {"image": run_image, "ramps": run_ramps, "selftest": run_selftest}[args.mode](args)


if __name__ == "__main__":
    main()
