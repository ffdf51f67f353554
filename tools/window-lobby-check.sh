#!/bin/bash
# Drives the lobby in the real window under Xvfb with xdotool and saves what it shows (F12 of a
# Debug or RelWithDebInfo build): the path flicked from level 1 up to level 1000 and back, a level
# opened from the path, then the ball shop: a free ball selected.
#   tools/window-lobby-check.sh [BUILD_DIR] [OUT_DIR]
set -eu
BUILD=${1:-build-dev}
OUT=$(realpath -m "${2:-window-lobby}")
BIN=$(realpath "$BUILD/brickfall")
rm -rf "$OUT" && mkdir -p "$OUT/path" "$OUT/shop"
. "$(dirname "$0")/xvfb-window.sh"
export LANG=en_US.UTF-8
# A quick flick from y $1 to y $2 in the middle of the path.
flick() {
    xdotool mousemove --window "$WIN" 360 "$1"; xdotool mousedown 1
    for i in 1 2 3 4 5 6; do xdotool mousemove --window "$WIN" 360 $(($1 + ($2 - $1) * i / 6)); sleep 0.016; done
    xdotool mouseup 1
}
launch() {
    (cd "$1" && exec "$BIN" --prefs-dir "$PREFS" >run.log 2>&1) &
    GAME=$!
    sleep 1.5
    WIN=$(xdotool search --sync --pid "$GAME" | head -1)
}
quit() { kill "$GAME"; wait "$GAME" 2>/dev/null || true; }

launch "$OUT/path"
sleep 4.5; shot                                  # the lobby at level 1
for i in $(seq 1 90); do flick 300 900; done; sleep 3; shot   # up at level 1000
for i in $(seq 1 90); do flick 900 300; done; sleep 3; shot   # back at level 1
tap 100 935; sleep 3; shot                       # level 1 opened from the path
quit

launch "$OUT/shop"
sleep 4.5
tap 212 1170; sleep 1; shot                      # the ball shop
tap 360 520; sleep 1; shot                       # the free ball 1 selected
quit
ls "$OUT"/path/*.png "$OUT"/shop/*.png
