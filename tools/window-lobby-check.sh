#!/bin/bash
# Drives the lobby's screens in the real window under Xvfb with xdotool and saves what they show
# (F12 of a development build): the level path flung from level 1 up to 1000 and back with shots
# in between (the frame-time overlay is in them), a ball bought and selected, the language stepped
# to Thai, Arabic and Korean and back, the music switched on, a cloud save, the preferences deleted,
# a cloud load, and a level opened from the path.
#   tools/window-lobby-check.sh [BUILD_DIR] [OUT_DIR]     (BUILD_DIR: a RelWithDebInfo build)
set -eu
BUILD=${1:-build-dev}
OUT=$(realpath -m "${2:-window-lobby}")
BIN=$(realpath "$BUILD/brickfall")
rm -rf "$OUT" && mkdir -p "$OUT/1-path" "$OUT/2-shop" "$OUT/3-settings" "$OUT/4-restored" "$OUT/5-level"
. "$(dirname "$0")/xvfb-window.sh"
export LANG=en_US.UTF-8
CLOUD="${PREFS%/}-cloud"
trap 'kill $XVFB 2>/dev/null; rm -rf "$PREFS" "$CLOUD"' EXIT
launch() {
    (cd "$1" && exec "$BIN" --prefs-dir "$PREFS" >run.log 2>&1) &
    GAME=$!
    sleep 1.5
    WIN=$(xdotool search --sync --pid "$GAME" | head -1)
    sleep 4
}
quit() { xdotool key --window "$WIN" Escape; sleep 1; tap 502 804; sleep 1.5; kill "$GAME" 2>/dev/null || true; wait "$GAME" 2>/dev/null || true; }
# A fling of the path: `dy` window points in 8 moves, released while moving.
fling() {
    xdotool mousemove --window "$WIN" 360 "$1"; xdotool mousedown 1
    for i in 1 2 3 4 5 6 7 8; do xdotool mousemove --window "$WIN" 360 $(($1 + $2 * i / 8)); sleep 0.016; done
    xdotool mouseup 1
}

# The preferences the check starts from: levels 1 to 11 won, 900 gems (a first launch writes them).
launch "$OUT/1-path"; quit
python3 - "$PREFS" <<'PY'
import json, os, sys
folder = sys.argv[1]
name = next(f for f in os.listdir(folder) if f.endswith('.json') and not f.endswith('.bak'))
path = os.path.join(folder, name)
prefs = json.load(open(path))
def doc(key): return json.loads(prefs[key]) if isinstance(prefs[key], str) else prefs[key]
def put(key, value): prefs[key] = json.dumps(value) if isinstance(prefs[key], str) else value
user = doc('userData'); user['gem'] = 900; user['clearLevel'] = 11; put('userData', user)
levels = doc('level')
rows = levels['levels'] if isinstance(levels, dict) else levels
for row in rows:
    n = row['level']
    row['state'] = 2 if n <= 11 else (1 if n == 12 else 0)
    row['star'] = 3 if n <= 11 else 0
put('level', levels)
json.dump(prefs, open(path, 'w'))
PY

launch "$OUT/1-path"
shot                                  # the lobby at level 12
# Level 1000 is at the top: pulling the path down brings higher levels in.
for i in $(seq 1 14); do fling 250 680; sleep 0.25; done; shot     # on the way up
for i in $(seq 1 30); do fling 250 680; sleep 0.25; done; sleep 1.5; shot     # level 1000 at the top
for i in $(seq 1 14); do fling 900 -680; sleep 0.25; done; shot    # on the way down
for i in $(seq 1 30); do fling 900 -680; sleep 0.25; done; sleep 1.5; shot    # back at level 1
quit

launch "$OUT/2-shop"
tap 212 1170; sleep 1; shot           # the ball tab
tap 576 520; sleep 1; shot            # ball 2 for 500 gems: the question
tap 502 834; sleep 1.5; shot          # bought: the ball shown
tap 360 858; sleep 1; shot            # back on the cards: ball 2 selected
tap 360 520; sleep 1; shot            # ball 1 selected instead
xdotool key --window "$WIN" Escape; sleep 1; shot
quit

launch "$OUT/3-settings"
tap 160 63; sleep 1; shot             # the settings in English
for i in $(seq 1 7); do tap 360 698; done; shot    # Thai
for i in $(seq 1 5); do tap 360 698; done; shot    # Arabic
xdotool key --window "$WIN" Escape; sleep 1; shot  # the lobby in Arabic
tap 160 63; sleep 1
for i in $(seq 1 3); do tap 360 698; done; shot    # Korean
tap 360 698; shot                                  # English again
tap 360 476; shot                                  # the music on
tap 215 814; sleep 1.5; shot                       # cloud save: the sign-in's snapshot is asked about
tap 502 834; sleep 1.5; shot                       # yes: saved
tap 360 834; sleep 1; shot
quit
rm -rf "${PREFS:?}"/*                              # the preferences deleted, the cloud kept

launch "$OUT/4-restored"
shot                                  # a fresh start: level 1
tap 160 63; sleep 1
tap 505 814; sleep 1.5; shot          # cloud load: the question
tap 502 834; sleep 1.5; shot          # loaded
tap 360 834; sleep 3; shot            # the lobby again, at level 12
quit

launch "$OUT/5-level"
tap 100 935; sleep 3; shot            # a level opened from the path
kill "$GAME"; wait "$GAME" 2>/dev/null || true
ls "$OUT"/*/*.png
