#!/bin/bash
# Drives the game's head-up display in the real window under Xvfb with xdotool and saves what it
# shows (F12 of a development build): level 1 shot to its end; level 12 with an item used from the
# ready panel, a shot called back with the recall button, an undo paid with 100 of the 500 gems
# the preferences start with, and the pause and shop buttons.
#   tools/window-hud-check.sh [BUILD_DIR] [OUT_DIR]     (BUILD_DIR: a RelWithDebInfo build)
set -eu
BUILD=${1:-build-dev}
OUT=$(realpath -m "${2:-window-hud-check}")
BIN=$(realpath "$BUILD/brickfall")
rm -rf "$OUT" && mkdir -p "$OUT/level1" "$OUT/level12"
. "$(dirname "$0")/xvfb-window.sh"
export LANG=en_US.UTF-8

# Fresh preferences with gems to pay for an undo.
SDL_VIDEODRIVER=dummy "$BIN" --prefs-dir "$PREFS" --headless --level 1 --autoplay --max-shots 1 >/dev/null 2>&1 || true
python3 - "$PREFS/prefs.json" <<'PY'
import json, sys
path = sys.argv[1]
doc = json.load(open(path))
user = json.loads(doc["userData"])
user["gem"] = 500
doc["userData"] = json.dumps(user)
json.dump(doc, open(path, "w"))
PY

launch() {
    (cd "$1" && exec "$BIN" --prefs-dir "$PREFS" --level "$2" >run.log 2>&1) &
    GAME=$!
    sleep 1.5
    WIN=$(xdotool search --sync --pid "$GAME" | head -1)
}
# A drag from the lower middle of the board up to (x, y), released: one shot.
aim() {
    xdotool mousemove --window "$WIN" 360 900; xdotool mousedown 1
    for i in 1 2 3 4 5 6; do xdotool mousemove --window "$WIN" $((360 + ($1 - 360) * i / 6)) $((900 + ($2 - 900) * i / 6)); sleep 0.03; done
    sleep 0.2; xdotool mouseup 1
}
# The HUD's buttons in a 720 x 1280 window (bottom row at y 1200).
ITEM_REDUCE=54; ITEM_GOLDEN=390; UNDO=502; RECALL=290

launch "$OUT/level1" 1
sleep 4; shot                       # the first aim: no offer on level 1
aim 200 500; sleep 1; shot          # the balls in flight: the recall button
sleep 12; shot                      # back, ready for the next shot
quit

launch "$OUT/level12" 12
sleep 4; shot                       # the first aim with the free golden aim: the ready panel
tap $ITEM_REDUCE 1200; sleep 1; shot    # the weaken item used: numbers halved, one fewer owned
tap $ITEM_GOLDEN 1200; sleep 0.5; shot  # the golden aim switched on: its check
aim 150 450; sleep 1.5; shot        # in flight: the recall button
tap $RECALL 1200; sleep 4; shot     # called back: the board advanced, ready again
tap $UNDO 1200; sleep 2; shot       # undone for 100 gems: the shot's bricks are back
tap 58 58; sleep 1; shot            # pause (its popup is the end screens' to build)
tap 152 58; sleep 1.5; shot         # the ball shop
xdotool key --window "$WIN" Escape; sleep 1; shot
quit
ls "$OUT"/level1/*.png "$OUT"/level12/*.png
grep -h "State = " "$OUT"/level12/run.log | tr '\n' ' '; echo
