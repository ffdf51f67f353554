#!/bin/bash
# Drives the real window under Xvfb with xdotool and saves what it shows (F12 of a development
# build): levels 8 and 29 in the colour-safe look with each beside its three simulated colour
# vision deficiencies, then a level made in the editor on a copy of the resources (cleared, drawn,
# the casual player's clear rate, the expert player's play-test, saved) and played in the game.
#   tools/window-editor-check.sh [BUILD_DIR] [OUT_DIR]     (BUILD_DIR: a RelWithDebInfo build)
set -eu
BUILD=${1:-build-dev}
OUT=$(realpath -m "${2:-editor-check}")
BIN=$(realpath "$BUILD/brickfall")
SIM=$(realpath "$(dirname "$0")/cvd_simulate.py")
rm -rf "$OUT" && mkdir -p "$OUT/safe8" "$OUT/safe29" "$OUT/editor" "$OUT/played"
. "$(dirname "$0")/xvfb-window.sh"
export LANG=en_US.UTF-8
launch() {
    local dir=$1
    shift
    (cd "$dir" && exec "$BIN" --prefs-dir "$PREFS" "$@" >run.log 2>&1) &
    GAME=$!
    sleep 1.5
    WIN=$(xdotool search --sync --pid "$GAME" | head -1)
}
# A quick click for the editor's panel and board.
click() { xdotool mousemove --window "$WIN" "$1" "$2"; xdotool mousedown 1; sleep 0.05; xdotool mouseup 1; sleep 0.12; }
# Board cell (column, row on screen) of the game's layout in a 720 x 1280 window.
cell() { click $((35 + 65 * $1)) $((1040 - 65 * $2)); }
aim() {
    xdotool mousemove --window "$WIN" 360 1000; xdotool mousedown 1; sleep 0.1
    xdotool mousemove --window "$WIN" "$1" 600; sleep 0.3; xdotool mouseup 1
}

for level in 8 29; do
    launch "$OUT/safe$level" --level "$level" --color-safe --large-numbers
    sleep 5
    # Level 8 opens on its free item's tutorial: its OK first, so the bricks show.
    if [ "$level" = 8 ]; then click 360 925; sleep 1.5; fi
    shot
    aim 300; sleep 0.4; shot   # mid-shot, the balls and the bricks' glyphs
    quit
    for png in "$OUT/safe$level"/brickfall-*.png; do python3 "$SIM" image "$png" "${png%.png}-cvd.png"; done
done

RES=$(mktemp -d)
cp -r "$BUILD/resources/." "$RES"
launch "$OUT/editor" --res-dir "$RES" --edit 31
sleep 5; shot                                   # level 31 as shipped
for _ in $(seq 30); do click 405 90; done       # rows down to one: the board is empty
for _ in $(seq 13); do click 495 90; done       # and back up to fourteen rows
for _ in $(seq 12); do click 675 1110; done     # points up
for x in 0 1 2 3 4 5 6 7 8 9 10; do cell "$x" 7; done
click 225 1110                                  # next colour
for x in 0 2 4 6 8 10; do cell "$x" 9; done
click 135 1110; click 315 1110                  # a right triangle, turned
for x in 1 3 5 7 9; do cell "$x" 10; done
click 135 1110; click 135 1110; click 135 1110  # round
click 45 1185                                   # with a bomb
cell 5 11
click 135 1185; cell 5 4                        # an extra ball below the bricks
shot                                            # the level drawn
click 225 90; sleep 25; shot                    # the casual player's clear rate
click 135 90; sleep 12; shot                    # the expert player's play-test
xdotool key --window "$WIN" Escape; sleep 1.5
click 315 90; sleep 0.5; shot                   # saved
quit
cp "$RES/Table/Output/level_0031.json" "$OUT/editor/level_0031.json"

launch "$OUT/played" --res-dir "$RES" --level 31
sleep 5; shot
aim 250; sleep 0.5; shot
sleep 8; aim 470; sleep 8; shot
quit
rm -rf "$RES"
ls "$OUT"/*/*.png
