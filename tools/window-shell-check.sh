#!/bin/bash
# Drives the real window under Xvfb with xdotool and saves what it shows (F12 of a development
# build): a first launch with a Korean locale through both agreements to the lobby, a second
# launch straight to the lobby, Escape twice (the exit question opens and closes), the play button.
#   tools/window-shell-check.sh [BUILD_DIR] [OUT_DIR]     (BUILD_DIR: a RelWithDebInfo build)
set -eu
BUILD=${1:-build-dev}
OUT=$(realpath -m "${2:-window-check}")
BIN=$(realpath "$BUILD/brickfall")
rm -rf "$OUT" && mkdir -p "$OUT/first" "$OUT/second"
. "$(dirname "$0")/xvfb-window.sh"
export LANG=ko_KR.UTF-8
launch() {
    (cd "$1" && exec "$BIN" --prefs-dir "$PREFS" >run.log 2>&1) &
    GAME=$!
    sleep 1.5
    WIN=$(xdotool search --sync --pid "$GAME" | head -1)
}

launch "$OUT/first"
sleep 0.4; shot          # the logo
sleep 4; shot            # the Korean consent panel
tap 360 688; shot        # the terms of use agreed
tap 360 1080; sleep 1.5; shot  # the personal information agreed: the lobby
quit

launch "$OUT/second"
sleep 4.5; shot          # straight to the lobby
xdotool key --window "$WIN" Escape; sleep 1; shot   # the exit question
xdotool key --window "$WIN" Escape; sleep 1; shot   # closed again
tap 360 941; sleep 3; shot     # the play button: a level
quit
ls "$OUT"/first/*.png "$OUT"/second/*.png
