#!/bin/bash
# Drives the end of a game in the real window under Xvfb with xdotool and saves what it shows
# (F12 of a development build): a death on a hard level, a continue bought with gems, a second
# death declined to the result; level 1 cleared and its next button; the pause and its way back
# to the lobby. Shots go straight up, one per tap on the board, only while the board waits for an
# aim with nothing over it; buttons are tapped by name where the window reports them (F11),
# tutorials met on the way are closed, and every step fails the script when the log does not show
# it happened.
#   tools/window-end-check.sh [BUILD_DIR] [OUT_DIR]     (BUILD_DIR: a RelWithDebInfo build)
set -eu
BUILD=${1:-build-dev}
OUT=$(realpath -m "${2:-window-end-check}")
BIN=$(realpath "$BUILD/brickfall")
rm -rf "$OUT" && mkdir -p "$OUT/die" "$OUT/clear" "$OUT/pause"
. "$(dirname "$0")/xvfb-window.sh"
export LANG=en_US.UTF-8

# A first launch writes the documents; the player then has 500 gems.
launch_level "$OUT/die" 1
wait_log "State = (FIRST|READY)$" 15
quit
give_gems 500

# A death, a continue for 200 gems; then play on until the game ends. Three rows fewer often
# make the level winnable: a win shows its result, and a fresh game dies to be declined.
launch_level "$OUT/die" 410
wait_log "State = FIRST$" 15; sleep 1
shoot_until DIE 1 300 ""
wait_log "Popup open UIPopupContinue" 5; sleep 1.5; shot   # the continue offer
retries=$(states RETRY)
tap_button UIPopupContinue/Panel/BtnGem
wait_count "State = RETRY$" "$retries" 5
wait_log "Popup closed UIPopupContinue" 5; sleep 1.5; shot  # 200 gems: the lowest rows go
shoot_until DIE 2 300 CLEAR
sleep 5; shot                                   # the second offer (now 300), or the won level's result
if [ "$(states DIE)" -lt 2 ]; then
    quit
    mkdir -p "$OUT/die2"
    launch_level "$OUT/die2" 410
    wait_log "State = FIRST$" 15; sleep 1
    shoot_until DIE 1 300 ""
    wait_log "Popup open UIPopupContinue" 5; sleep 1.5; shot
fi
results=$(count_log "Popup open UIPopupResult")
tap_button UIPopupContinue/Panel/BtnClose
wait_count "Popup open UIPopupResult" "$results" 5; sleep 2; shot   # declined: the result's failure page
quit

launch_level "$OUT/clear" 1
wait_log "State = (FIRST|READY)$" 15; sleep 1
shoot_until CLEAR 1 200 ""
wait_log "Popup open UIPopupResult" 10; sleep 3; shot       # the result with its stars
inits=$(states INIT)
tap_button UIPopupResult/Panel/Buttons1/Row/Next
wait_count "State = INIT$" "$inits" 10; sleep 3; shot       # next: level 2
quit

launch_level "$OUT/pause" 3
wait_log "State = FIRST$" 15; sleep 1
close_tutorials
xdotool key --window "$WIN" Escape
wait_log "Popup open UIPopupPause" 3; sleep 1; shot         # the pause
tap_button UIPopupPause/Panel/Lobby
wait_log "Popup open UIPopupNotice" 3; sleep 1; shot        # the lobby asks first
# The pause's question puts its way out on the notice's left button, captioned Yes.
tap_button UIPopupNotice/Panel/BtnNo
wait_log "Scene = SceneLobby" 10; sleep 2.5; shot           # yes: the lobby
quit
[ "$(states SHOT)" = 0 ] || fail "the way from the pause to the lobby fired $(states SHOT) shots"
ls "$OUT"/*/*.png
echo "window-end-check: every step happened"
