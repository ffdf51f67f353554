#!/bin/bash
# Drives the real window under Xvfb with xdotool and saves what it shows (F12 of a development
# build): a first launch with a Korean locale through both agreements to the lobby, a second
# launch straight to the lobby, Escape twice (the exit question opens and closes), the play button.
#   tools/window-shell-check.sh [BUILD_DIR] [OUT_DIR]     (BUILD_DIR: a RelWithDebInfo build)
set -eu
BUILD=${1:-build-dev}
OUT=$(realpath -m "${2:-window-check}")
BIN=$(realpath "$BUILD/brickfall")
for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "needs $tool (Debian: xvfb, xdotool)" >&2; exit 2; }
done
PREFS=$(mktemp -d)
rm -rf "$OUT" && mkdir -p "$OUT/first" "$OUT/second"
DISPLAY_NO=:$((50 + RANDOM % 40))
Xvfb "$DISPLAY_NO" -screen 0 800x1400x24 >/dev/null 2>&1 &
XVFB=$!
trap 'kill $XVFB 2>/dev/null; rm -rf "$PREFS"' EXIT
sleep 1
export DISPLAY=$DISPLAY_NO SDL_AUDIODRIVER=dummy LANG=ko_KR.UTF-8

shot() { xdotool key --window "$WIN" F12; sleep 0.5; }
# Window points of a 720 x 1280 window, y from the top.
tap() { xdotool mousemove --window "$WIN" "$1" "$2"; sleep 0.1; xdotool mousedown 1; sleep 0.1; xdotool mouseup 1; sleep 0.6; }
launch() {
    (cd "$1" && exec "$BIN" --prefs-dir "$PREFS" >run.log 2>&1) &
    GAME=$!
    sleep 1.5
    WIN=$(xdotool search --sync --pid "$GAME" | head -1)
}
quit() { kill "$GAME"; wait "$GAME" 2>/dev/null || true; }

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
