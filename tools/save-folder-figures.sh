#!/bin/sh
# Figures of the preferences folder under attack, from the game as a player runs it:
#   two_writers_lost  of TRIALS trials, games that said CLEAR and exited 0 while their level's win
#                     was not in the folder afterwards (two games started together, levels 1 and 2)
#   two_writers_refused  games that were turned away from the held folder
#   planted_changed   of the files that links planted at every name the game writes point to, those
#                     whose text changed after two games
#   tools/save-folder-figures.sh [BRICKFALL] [TRIALS]      default build/brickfall, 40
set -eu

bin=${1:-build/brickfall}
trials=${2:-40}
res=$(cd "$(dirname "$0")/.." && pwd)/resources
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

# won FOLDER LEVEL: the stored level list holds stars for LEVEL (a level won before the one
# below it keeps its lock, so its state says nothing).
won() {
    grep -q "{\\\\\"level\\\\\":$2,\\\\\"star\\\\\":" "$1/prefs.json" 2>/dev/null
}

play() { "$bin" --headless --autoplay --level "$2" --res-dir "$res" --prefs-dir "$1" >"$3.out" 2>"$3.err"; }

lost=0
refused=0
unplayed=0
n=0
while [ "$n" -lt "$trials" ]; do
    n=$((n + 1))
    dir=$work/two-$n
    rc1=0
    rc2=0
    play "$dir" 1 "$work/a" &
    p1=$!
    play "$dir" 2 "$work/b" &
    p2=$!
    wait "$p1" || rc1=$?
    wait "$p2" || rc2=$?
    cleared=0
    for side in "1 $rc1 a" "2 $rc2 b"; do
        set -- $side
        if [ "$2" -eq 0 ] && grep -q '"result":"CLEAR"' "$work/$3.out"; then
            cleared=$((cleared + 1))
            won "$dir" "$1" || lost=$((lost + 1))
        elif grep -q "another Brickfall is running" "$work/$3.err"; then
            refused=$((refused + 1))
        fi
    done
    # A trial in which neither game won measured nothing.
    [ "$cleared" -gt 0 ] || unplayed=$((unplayed + 1))
done
if [ "$unplayed" -gt 0 ]; then
    echo "save-folder-figures: in $unplayed of $trials trials no game cleared its level ($bin); see $work" >&2
    trap - EXIT
    exit 1
fi
echo "two_writers_trials $trials"
echo "two_writers_lost $lost"
echo "two_writers_refused $refused"

prefs=$work/planted/prefs
cloud=$work/planted/prefs-cloud
outside=$work/outside
mkdir -p "$prefs/analytics" "$cloud" "$outside"
i=0
for name in prefs.json.tmp prefs.json.bak.new prefs.json.bak analytics/progress.jsonl analytics/event.jsonl \
    analytics/engine.jsonl ../prefs-cloud/achievements.json.tmp ../prefs-cloud/achievements.json.bak.new \
    ../prefs-cloud/achievements.json; do
    i=$((i + 1))
    echo "outside $i" >"$outside/$i"
    ln -s "$outside/$i" "$prefs/$name"
done
play "$prefs" 1 "$work/c" || true
play "$prefs" 2 "$work/d" || true
# The links only say something if the games behind them played and saved.
for side in c d; do
    if ! grep -q '"result":"CLEAR"' "$work/$side.out"; then
        echo "save-folder-figures: the game on the planted folder did not clear its level; see $work/$side.err" >&2
        trap - EXIT
        exit 1
    fi
done
changed=0
j=0
while [ "$j" -lt "$i" ]; do
    j=$((j + 1))
    [ "$(cat "$outside/$j")" = "outside $j" ] || changed=$((changed + 1))
done
echo "planted_links $i"
echo "planted_changed $changed"
