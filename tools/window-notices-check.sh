#!/bin/bash
# Drives the real window under Xvfb with xdotool and saves what the in-game notices show (F12 of a
# development build): level 1 with its aiming hand and a shot that ends it, level 3 with the free
# item's tutorial and the hand on the item after OK, and level 23 played until its splash energy
# is full, when the splash tutorial opens.
#   tools/window-notices-check.sh [BUILD_DIR] [OUT_DIR]     (BUILD_DIR: a RelWithDebInfo build)
set -eu
BUILD=${1:-build-dev}
OUT=$(realpath -m "${2:-window-notices}")
BIN=$(realpath "$BUILD/brickfall")
rm -rf "$OUT" && mkdir -p "$OUT/level1" "$OUT/level3" "$OUT/level23"
. "$(dirname "$0")/xvfb-window.sh"
export LANG=en_US.UTF-8
launch() {
    (cd "$1" && exec "$BIN" --prefs-dir "$PREFS" --level "$2" >run.log 2>&1) &
    GAME=$!
    sleep 1.5
    WIN=$(xdotool search --sync --pid "$GAME" | head -1)
}
# Waits until the log says the state `$2` was entered for the `$3`-th time (at most `$4` seconds).
wait_state() {
    for _ in $(seq 1 $(($4 * 4))); do
        [ "$(grep -c "State = $2\$" "$1/run.log" || true)" -ge "$3" ] && return 0
        sleep 0.25
    done
    return 1
}

# An English locale asks no consent first: the level comes straight up.
launch "$OUT/level1" 1
wait_state "$OUT/level1" FIRST 1 15 || true
sleep 0.1; shot                             # the hand early in its sweep
sleep 0.4; shot                             # further along
sleep 0.7; shot                             # fading and growing
tap 250 500                                 # the first shot: the hand goes
wait_state "$OUT/level1" SHOT 1 5 || true; sleep 0.3; shot
quit

launch "$OUT/level3" 3
wait_state "$OUT/level3" FIRST 1 15 || true
sleep 0.8; shot                             # the item tutorial
tap 360 923; sleep 1; shot                  # OK: the hand on the free item
tap 300 500                                 # the shot closes the hand
wait_state "$OUT/level3" SHOT 1 5 || true; sleep 0.3; shot
quit

launch "$OUT/level23" 23
wait_state "$OUT/level23" FIRST 1 15 || true
xs=(360 200 520 120 600 280 440 160 560 330 390 240 480)
for i in $(seq 1 13); do
    tap "${xs[$((i - 1))]}" 420
    wait_state "$OUT/level23" READY "$i" 40 || break
    sleep 1.2; shot
done
# The splash tutorial has stopped the shots: its OK hands over to the hand on the splash button.
tap 360 923; sleep 1; shot
quit
ls "$OUT"/*/*.png
