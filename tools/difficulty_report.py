#!/usr/bin/env python3
"""The difficulty figures and plots from a side-by-side verification of the players:

    brickfall --verify-levels 1-1000 --seeds 20 --player new,median,strong,random > people.csv
    brickfall --verify-levels 1-1000 --seeds 5 --player expert > expert.csv
    python3 tools/difficulty_report.py people.csv [expert.csv] [--median median60.csv] [--plot docs/difficulty.png]

Prints, as Markdown: the bands side by side, rest and milestone levels against their runs, the
largest jumps between neighbours, the levels the median player rarely clears or clears too soon,
the share of three-star clears, and the levels where a better player did not beat a worse one.
With --median, the curve's figures (rests, milestones, neighbours, the floor, the stars and the plot's
median) come from that run, played with more games a level so that noise is not what they show.
With --plot, draws the clear rates (rests and milestones marked) over the shots per clear
(needs gnuplot: tools/install-deps.sh --plot). Run from the repository root. Standard library only.
"""
import csv
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_levels  # noqa: E402  (the target curve)

BANDS = [(1, 30), (31, 100), (101, 300), (301, 500), (501, 700), (701, 900), (901, 1000)]
PEOPLE = ["new", "median", "strong"]
RUNNING = 10
REST_GAP = 0.15
NEIGHBOUR_JUMP = 0.3
FLOOR = 0.15


is_milestone = gen_levels.is_milestone
is_rest = gen_levels.is_rest


def read(path):
    """{player: {level: row}} with the numbers converted."""
    out = {}
    with open(path) as f:
        for r in csv.DictReader(f):
            row = dict(level=int(r["level"]), seeds=int(r["seeds"]), clears=int(r["clears"]),
                       rate=float(r["clear_rate"]), shots=float(r["median_shots"]),
                       stars=float(r["mean_stars"]),
                       fewest=int(r["fewest_shots"]) if "fewest_shots" in r else None,
                       three=int(r["three_star_clears"]) if "three_star_clears" in r else None)
            out.setdefault(r["player"], {})[row["level"]] = row
    return out


def band_rows(rows, a, b):
    return [rows[n] for n in range(a, b + 1) if n in rows]


def rate(rows):
    games = sum(r["seeds"] for r in rows)
    return sum(r["clears"] for r in rows) / games if games else float("nan")


def median(values):
    v = sorted(values)
    if not v:
        return 0.0
    return (v[(len(v) - 1) // 2] + v[len(v) // 2]) / 2


def by_band(players, names, heading, cell):
    """A Markdown table of the bands, one column a player, each cell `cell(rows of the band)`."""
    lines = ["| levels | " + " | ".join("%s %s" % (p, heading) for p in names) + " |",
             "|---|" + "---|" * len(names)]
    for a, b in BANDS:
        cells = [cell(band_rows(players[p], a, b)) for p in names]
        lines.append("| %d-%d | %s |" % (a, b, " | ".join(cells)))
    return "\n".join(lines)


def band_table(players):
    return by_band(players, [p for p in PEOPLE + ["random", "expert"] if p in players], "rate / shots",
                   lambda rows: "%.2f / %.0f" % (rate(rows), median([r["shots"] for r in rows if r["clears"]]))
                   if rows else "-")



def rests(rows):
    """Each rest level against the tenth level before it."""
    diffs = []
    for n in sorted(rows):
        tenth = (n - 1) // 10 * 10
        if is_rest(n) and n > 30 and tenth in rows:
            diffs.append((n, rows[n]["rate"] - rows[tenth]["rate"]))
    return diffs


def milestones(rows):
    """Each milestone against the mean of the nine levels before it."""
    out = []
    for n in sorted(rows):
        run = [rows[m]["rate"] for m in range(n - 9, n) if m in rows]
        if is_milestone(n) and run:
            out.append((n, rows[n]["rate"] - sum(run) / len(run)))
    return out


def jumps(rows):
    out = []
    for n in sorted(rows):
        m = n - 1
        if m in rows and not (is_rest(n) or is_rest(m) or is_milestone(n) or is_milestone(m)):
            out.append((abs(rows[n]["rate"] - rows[m]["rate"]), m, n))
    return sorted(out, reverse=True)


def rankings(players, better, worse):
    out = []
    for n, b in sorted(players.get(better, {}).items()):
        w = players.get(worse, {}).get(n)
        # By rate, so runs with different numbers of games compare.
        if w is not None and not (b["clears"] * w["seeds"] > w["clears"] * b["seeds"] or b["clears"] == b["seeds"]):
            out.append("%d (%d/%d against %d/%d)" % (n, b["clears"], b["seeds"], w["clears"], w["seeds"]))
    return out


def star_table(players):
    def cell(rows):
        clears = sum(r["clears"] for r in rows)
        three = [r["three"] for r in rows]
        if not clears:
            return "-"
        return "%s / %.2f" % ("%.2f" % (sum(three) / clears) if None not in three else "-",
                              sum(r["stars"] * r["clears"] for r in rows) / clears)

    return by_band(players, [p for p in PEOPLE if p in players], "three-star share / mean stars", cell)


def report(players, curve=None):
    """The figures as Markdown; `curve` (the median player with more games) replaces the median
    player's rows in everything but the band table and the rankings."""
    med = (curve or players).get("median", {})
    seeds = sorted({r["seeds"] for r in med.values()})
    out = ["## Bands (clear rate / median shots of a clear)", "", band_table(players), ""]
    if curve:
        out += ["The median player's figures below: %s games a level." % "/".join(map(str, seeds)), ""]
    r = rests(med)
    if r:
        out += ["## Rest levels against the tenth before them (median player)", "",
                "%d rests: mean %+.2f; easier by %.2f or more %d, easier %d, harder %d, equal %d" % (
                    len(r), sum(d for _, d in r) / len(r), REST_GAP, sum(d >= REST_GAP - 1e-9 for _, d in r),
                    sum(d > 0 for _, d in r), sum(d < 0 for _, d in r), sum(d == 0 for _, d in r)),
                "short of %.2f: %s" % (REST_GAP, ", ".join("%d (%+.2f)" % x for x in r if x[1] < REST_GAP - 1e-9) or "none"),
                ""]
    m = milestones(med)
    if m:
        out += ["## Milestones against the nine levels before them (median player)", "",
                "mean %+.2f; harder %d of %d: %s" % (sum(d for _, d in m) / len(m), sum(d < 0 for _, d in m), len(m),
                                                      ", ".join("%d %+.2f" % x for x in m)), ""]
    j = jumps(med)
    out += ["## Largest jumps between neighbours, rests and milestones aside (median player)", "",
            ", ".join("%d-%d %.2f" % (m_, n, d) for d, m_, n in j[:12]),
            "more than %.2f apart: %d pairs" % (NEIGHBOUR_JUMP, sum(d > NEIGHBOUR_JUMP + 1e-9 for d, _, _ in j)), ""]
    low = [n for n, row in sorted(med.items()) if row["rate"] < FLOOR]
    counted = all(row["fewest"] is not None for row in med.values())
    soon = [n for n, row in sorted(med.items()) if counted and n > 10 and row["clears"] and row["fewest"] <= 3]
    out += ["## The median player", "",
            "levels below %.2f: %s" % (FLOOR, ", ".join(map(str, low)) or "none"),
            "levels after 10 cleared in 3 shots or fewer: %s" % (
                (", ".join(map(str, soon)) or "none") if counted else "(not in this CSV)"), "",
            "## Three-star share of clears", "", star_table(dict(players, **(curve or {}))), ""]
    for better, worse in (("median", "random"), ("strong", "median")):
        bad = rankings(players, better, worse)
        if better in players and worse in players:
            out += ["## %s not ahead of %s: %d levels" % (better, worse, len(bad)), "", ", ".join(bad) or "none", ""]
    return "\n".join(out)


def running(rows, n, key="rate"):
    window = [rows[m][key] for m in range(n - RUNNING // 2, n + RUNNING // 2)
              if m in rows and (key == "rate" or rows[m]["clears"])]
    return sum(window) / len(window) if window else float("nan")


def plot(players, out):
    levels = sorted(players["median"])
    names = [p for p in PEOPLE + ["random"] if p in players]
    with tempfile.NamedTemporaryFile("w", suffix=".dat", delete=False) as data:
        for n in levels:
            cols = [str(n)]
            for p in names:
                row = players[p].get(n)
                cols += ["%.3f" % running(players[p], n), "%.2f" % row["rate"],
                         "%.2f" % running(players[p], n, "shots")]
            cols.append("1" if is_rest(n) else "0")
            cols.append("1" if is_milestone(n) else "0")
            window = [gen_levels.target_rate(m) for m in range(n - RUNNING // 2, n + RUNNING // 2)
                      if gen_levels.FIRST <= m <= gen_levels.LAST]
            cols.append("%.3f" % (sum(window) / len(window)) if n >= gen_levels.FIRST and window else "nan")
            data.write(" ".join(cols) + "\n")
    colours = {"new": "#2ca02c", "median": "#1f77b4", "strong": "#d62728", "random": "#999999"}
    col = {p: 2 + 3 * i for i, p in enumerate(names)}
    flags = 2 + 3 * len(names)
    med = col["median"]
    rate_lines = ", ".join("'%s' u 1:%d w l lw 2 lc rgb '%s' t '%s (%d-level mean)'" % (
        data.name, col[p], colours[p], p, RUNNING) for p in names)
    shot_lines = ", ".join("'%s' u 1:%d w l lw 2 lc rgb '%s' t '%s (%d-level mean)'" % (
        data.name, col[p] + 2, colours[p], p, RUNNING) for p in names)
    script = """
set terminal pngcairo size 1600,1100 font ",11"
set output '%(out)s'
set multiplot layout 2,1
set grid
set xrange [1:1000]
set key outside right
set lmargin at screen 0.05
set rmargin at screen 0.78
set title 'Clear rate by level (median: dots; rests: green rings; milestones: black triangles)'
set yrange [0:1.05]
plot %(rate_lines)s, \\
     '%(dat)s' u 1:%(medrate)d w p pt 7 ps 0.3 lc rgb '#1f77b4' t 'median, per level', \\
     '%(dat)s' u 1:($%(rest)d>0?$%(medrate)d:1/0) w p pt 6 ps 1.0 lc rgb '#2ca02c' t 'rest level', \\
     '%(dat)s' u 1:($%(mile)d>0?$%(medrate)d:1/0) w p pt 9 ps 1.6 lc rgb '#000000' t 'milestone', \
     '%(dat)s' u 1:%(target)d w l dt 2 lc rgb '#000000' t 'median target (10-level mean)'
set title 'Shots per clear (median of the games won)'
set yrange [0:*]
plot %(shot_lines)s
unset multiplot
""" % dict(out=out, dat=data.name, rate_lines=rate_lines, shot_lines=shot_lines, medrate=med + 1, rest=flags,
           mile=flags + 1, target=flags + 2)
    try:
        subprocess.run(["gnuplot"], input=script, text=True, check=True)
    finally:
        os.unlink(data.name)


def selftest():
    """The figures on a small made-up run, and the promises of the target curve itself."""
    failed = []

    def row(n, clears, seeds):
        return dict(level=n, seeds=seeds, clears=clears, rate=clears / seeds, shots=10.0, stars=3.0, fewest=5,
                    three=clears)

    # A median player with sixty games against random angles with twenty: counted by rate.
    for won, lucky, behind in ((30, 12, True), (40, 12, False), (60, 20, False), (18, 6, True)):
        got = bool(rankings({"median": {40: row(40, won, 60)}, "random": {40: row(40, lucky, 20)}}, "median", "random"))
        if got != behind:
            failed.append("median %d/60 against random %d/20: %s" % (won, lucky, "behind" if got else "ahead"))
    rates = {40: 0.5, 41: 0.9, 49: 0.6, 50: 0.2, 51: 0.8, 52: 0.75, 53: 0.3, 54: 0.7}
    med = {n: row(n, round(r * 20), 20) for n, r in rates.items()}
    if rests(med) != [(41, 0.9 - 0.5), (51, 0.8 - 0.2), (52, 0.75 - 0.2)]:
        failed.append("rests against the tenth before them: %s" % rests(med))
    if [(m, n) for _, m, n in jumps(med)] != [(53, 54)]:
        failed.append("neighbours, rests and milestones aside: %s" % jumps(med))
    if milestones(med) != [(50, 0.2 - (0.9 + 0.6) / 2)]:
        failed.append("milestone against its run: %s" % milestones(med))
    target = gen_levels.target_rate
    for n in range(gen_levels.FIRST + 1, gen_levels.LAST + 1):
        tenth = (n - 1) // 10 * 10
        if is_rest(n) and tenth > gen_levels.FIRST and target(n) - target(tenth) < 0.25 - 1e-9:
            failed.append("rest %d only %.2f easier than %d" % (n, target(n) - target(tenth), tenth))
        if not (is_rest(n) or is_rest(n - 1) or is_milestone(n) or is_milestone(n - 1)) and abs(
                target(n) - target(n - 1)) > 0.13:
            failed.append("targets of %d and %d %.2f apart" % (n - 1, n, abs(target(n) - target(n - 1))))
        if is_milestone(n) and target(n) > sum(target(m) for m in range(n - 9, n)) / 9 - 0.1:
            failed.append("milestone %d no bump of its own" % n)
        if n < gen_levels.WARM_END and not 0.0 < target(n) - gen_levels.new_target_rate(n) < 0.35:
            failed.append("new player's target on %d: %.2f" % (n, gen_levels.new_target_rate(n)))
    for line in failed:
        print(line, file=sys.stderr)
    return 1 if failed else 0


def option(argv, name):
    return argv[argv.index(name) + 1] if name in argv else None


def main(argv):
    if argv == ["selftest"]:
        return selftest()
    valued = {option(argv, "--plot"), option(argv, "--median")}
    args = [a for a in argv if not a.startswith("--") and a not in valued]
    if not args:
        print(__doc__, file=sys.stderr)
        return 2
    players = {}
    for path in args:
        players.update(read(path))
    curve = read(option(argv, "--median")) if "--median" in argv else None
    print(report(players, curve))
    if "--plot" in argv:
        plot(dict(players, **(curve or {})), option(argv, "--plot"))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
