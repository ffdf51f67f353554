#!/usr/bin/env python3
"""Draws the difficulty curve to docs/difficulty.png from two verification CSVs:

    brickfall --verify-levels 1-1000 --seeds 5 --player expert > expert.csv
    brickfall --verify-levels 1-1000 --seeds 5 --player casual > casual.csv
    python3 tools/plot_difficulty.py expert.csv casual.csv [docs/difficulty.png]

Top: the clear rate of both players by level (the casual one also as a 20-level running mean);
middle: median shots of a won game; bottom: the star thresholds of each map (score for two and
for three stars, from its breakable bricks). Needs gnuplot (tools/install-deps.sh --plot).
Run from the repository root.
"""
import csv
import json
import os
import subprocess
import sys
import tempfile

MAPS = os.path.join("resources", "Table", "Output")
UNBREAKABLE = 6
RUNNING = 20


def rows(path):
    with open(path) as f:
        return {int(r["level"]): r for r in csv.DictReader(f)}


def thresholds(level):
    """Scores for two and three stars: 5 % and 10 % of breaking every brick in one shot."""
    with open(os.path.join(MAPS, "level_%04d.json" % level)) as f:
        n = sum(1 for b in json.load(f)["br"] if b["t"] != UNBREAKABLE)
    top = 5 * n * (n + 1)
    return round(top * 0.05), round(top * 0.1)


def main(argv):
    if len(argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    expert, casual = rows(argv[0]), rows(argv[1])
    out = argv[2] if len(argv) > 2 else os.path.join("docs", "difficulty.png")
    levels = sorted(set(expert) & set(casual))
    with tempfile.NamedTemporaryFile("w", suffix=".dat", delete=False) as data:
        for i, n in enumerate(levels):
            window = [float(casual[m]["clear_rate"]) for m in levels[max(0, i - RUNNING + 1):i + 1]]
            two, three = thresholds(n)
            data.write("%d %s %s %.3f %s %s %d %d\n" % (
                n, expert[n]["clear_rate"], casual[n]["clear_rate"], sum(window) / len(window),
                expert[n]["median_shots"], casual[n]["median_shots"], two, three))
    script = """
set terminal pngcairo size 1600,1200 font ",11"
set output '%(out)s'
set multiplot layout 3,1
set grid
set xrange [1:1000]
set key outside right
set title 'Clear rate by level (5 seeds each)'
set yrange [0:1.05]
plot '%(dat)s' u 1:2 w l lc rgb '#1f77b4' t 'expert', \\
     '%(dat)s' u 1:3 w p pt 7 ps 0.3 lc rgb '#ff7f0e' t 'casual', \\
     '%(dat)s' u 1:4 w l lw 2 lc rgb '#d62728' t 'casual, %(running)d-level mean'
set title 'Median shots of a won game'
set yrange [0:*]
plot '%(dat)s' u 1:($5>0?$5:1/0) w l lc rgb '#1f77b4' t 'expert', \\
     '%(dat)s' u 1:($6>0?$6:1/0) w p pt 7 ps 0.3 lc rgb '#ff7f0e' t 'casual (levels it won)'
set title 'Star thresholds (score)'
set logscale y
set yrange [*:*]
plot '%(dat)s' u 1:7 w l lc rgb '#2ca02c' t 'two stars', '%(dat)s' u 1:8 w l lc rgb '#9467bd' t 'three stars'
unset multiplot
""" % dict(out=out, dat=data.name, running=RUNNING)
    try:
        subprocess.run(["gnuplot"], input=script, text=True, check=True)
    finally:
        os.unlink(data.name)
    print("wrote %s" % out)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
