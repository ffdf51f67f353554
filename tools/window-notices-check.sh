#!/bin/bash
# Drives the real window under Xvfb with xdotool and saves what the in-game notices show (F12 of a
# development build): level 1 with its aiming hand and a shot that ends it, level 3 with the free
# item's tutorial and the hand on the item after OK, and level 23 played until its splash energy
# is full, when the splash tutorial opens. Buttons are tapped by name where the window reports them
# (F11), and every step fails the script when the log does not show it happened.
#   tools/window-notices-check.sh [BUILD_DIR] [OUT_DIR]     (BUILD_DIR: a RelWithDebInfo build)
set -eu
BUILD=${1:-build-dev}
OUT=$(realpath -m "${2:-window-notices}")
BIN=$(realpath "$BUILD/brickfall")
rm -rf "$OUT" && mkdir -p "$OUT/level1" "$OUT/level3" "$OUT/level23"
. "$(dirname "$0")/xvfb-window.sh"
export LANG=en_US.UTF-8

# An English locale asks no consent first: the level comes straight up.
launch_level "$OUT/level1" 1
wait_log "State = FIRST$" 15
sleep 0.1; shot                             # the hand early in its sweep
sleep 0.4; shot                             # further along
sleep 0.7; shot                             # fading and growing
tap_board 250 500                           # the first shot: the hand goes
wait_log "State = SHOT$" 5; sleep 0.3; shot
quit

launch_level "$OUT/level3" 3
wait_log "State = FIRST$" 15
wait_log "Popup open UIPopupTutorialItem" 5; sleep 0.8; shot    # the item tutorial
tap_button UIPopupTutorialItem/Panel/BtnOK
wait_log "Popup open UIPopupTutorialFocusItem" 3; sleep 1; shot  # OK: the hand on the free item
tap_board 300 500                           # the shot closes the hand
wait_log "State = SHOT$" 5
wait_log "Popup closed UIPopupTutorialFocusItem" 3; sleep 0.3; shot
quit

launch_level "$OUT/level23" 23
wait_log "State = FIRST$" 15
xs=(360 200 520 120 600 280 440 160 560 330 390 240 480)
for i in $(seq 1 13); do
    grep -q "Popup open UIPopupTutorialSplash" "$LOG" && break
    readys=$(count_log "State = READY$")
    tap_board "${xs[$((i - 1))]}" 420
    wait_count "State = READY$" "$readys" 40
    sleep 1.2; shot
done
# The splash tutorial has stopped the shots: its OK hands over to the hand on the splash button.
wait_log "Popup open UIPopupTutorialSplash" 3
tap_button UIPopupTutorialSplash/Panel/BtnOK
wait_log "Popup open UIPopupTutorialFocusItem" 3; sleep 1; shot
quit
ls "$OUT"/*/*.png
echo "window-notices-check: every step happened"
