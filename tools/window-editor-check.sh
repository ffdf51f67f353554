#!/bin/bash
# Drives the real window under Xvfb with xdotool and saves what it shows (F12 of a development
# build): levels 8 and 29 in the colour-safe look with each beside its three simulated colour
# vision deficiencies, then a level made in the editor on a copy of the resources (cleared, drawn,
# the casual player's clear rate, the expert player's play-test, saved) and played in the game.
# The panel's buttons are pressed by name where the window reports them (F11), the tutorials met
# are closed, and every step fails the script when the log does not show it happened.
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
    LOG="$dir/run.log"
    (cd "$dir" && exec "$BIN" --prefs-dir "$PREFS" "$@" >run.log 2>&1) &
    GAME=$!
    sleep 1.5
    WIN=$(xdotool search --sync --pid "$GAME" | head -1)
}
# A quick click for the editor's panel and board.
click() { xdotool mousemove --window "$WIN" "$1" "$2"; xdotool mousedown 1; sleep 0.05; xdotool mouseup 1; sleep 0.12; }
# The editor panel's button `name` pressed `count` times where the window reports it.
press() {  # name, count
    local row x y
    row=$(find_button "SceneEditor/$1")
    [ -n "$row" ] || fail "no editor button '$1'"
    read -r _ x y _ <<<"$row"
    for _ in $(seq "${2:-1}"); do tap "$x" "$y"; done
}
# Board cell (column, row on screen) of the game's layout in a 720 x 1280 window.
cell() { click $((35 + 65 * $1)) $((1040 - 65 * $2)); }
aim() {
    xdotool mousemove --window "$WIN" 360 1000; xdotool mousedown 1; sleep 0.1
    xdotool mousemove --window "$WIN" "$1" 600; sleep 0.3; xdotool mouseup 1
}

for level in 8 29; do
    launch "$OUT/safe$level" --level "$level" --color-safe --large-numbers
    wait_log "State = FIRST$" 15; sleep 1.5
    # Level 8 opens on its free item's tutorial: closed first, so the bricks show.
    close_tutorials; sleep 1
    shot
    shots=$(count_log "State = SHOT$")
    aim 300; wait_count "State = SHOT$" "$shots" 5; sleep 0.4; shot   # mid-shot, the balls and the bricks' glyphs
    quit
    for png in "$OUT/safe$level"/brickfall-*.png; do python3 "$SIM" image "$png" "${png%.png}-cvd.png"; done
done

RES=$(mktemp -d)
cp -r "$BUILD/resources/." "$RES"
launch "$OUT/editor" --res-dir "$RES" --edit 31
wait_log "Scene = SceneEditor" 10; sleep 3; shot   # level 31 as shipped
press BtnRowsLess 30                            # rows down to one: the board is empty
press BtnRowsMore 13                            # and back up to fourteen rows
press BtnHpMore 12                              # points up
for x in 0 1 2 3 4 5 6 7 8 9 10; do cell "$x" 7; done
press BtnColor                                  # next colour
for x in 0 2 4 6 8 10; do cell "$x" 9; done
press BtnKind; press BtnTurn                    # a right triangle, turned
for x in 1 3 5 7 9; do cell "$x" 10; done
press BtnKind 3                                 # round
press BtnEvent                                  # with a bomb
cell 5 11
press BtnBuff; cell 5 4                         # an extra ball below the bricks
shot                                            # the level drawn
press BtnCasual
wait_log "Editor status Editor_Running" 3
wait_log "Editor trials done" 60; sleep 1; shot # the casual player's clear rate
press BtnExpert
wait_log "Scene = SceneEditorPlay" 5; sleep 12; shot   # the expert player's play-test
xdotool key --window "$WIN" Escape
wait_count "Scene = SceneEditor$" 1 5; sleep 1.5
press BtnSave
wait_log "brickfall editor: saved " 3; sleep 0.5; shot # saved
quit
cp "$RES/Table/Output/level_0031.json" "$OUT/editor/level_0031.json" || fail "the saved level is not there"

launch "$OUT/played" --res-dir "$RES" --level 31
wait_log "State = FIRST$" 15; sleep 1.5; close_tutorials; shot
aim 250; wait_log "State = SHOT$" 5; sleep 0.5; shot
readys=$(count_log "State = READY$")
wait_count "State = READY$" "$readys" 20; sleep 1; aim 470; sleep 8; shot
quit
rm -rf "$RES"
ls "$OUT"/*/*.png
echo "window-editor-check: every step happened"
