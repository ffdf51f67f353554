#!/bin/bash
# Drives the game's head-up display in the real window under Xvfb with xdotool and saves what it
# shows (F12 of a development build): level 1 shot to its end; level 12 with an item used from the
# ready panel, the golden aim switched on, a shot called back with the recall button, an undo paid
# with 100 of the 500 gems the preferences start with, and the pause and ball shop buttons.
# Buttons are tapped by name where the window reports them (F11), tutorials met on the way are
# closed, and every step fails the script when the log, a picture or the saved game does not show
# it happened.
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
give_gems 500
REDUCE_BEFORE=$(saved_item 0)

# A drag from the lower middle of the board up to (x, y), released: one shot, seen in the log.
aim() {
    local shots
    shots=$(count_log "State = SHOT$")
    xdotool mousemove --window "$WIN" 360 900; xdotool mousedown 1
    for i in 1 2 3 4 5 6; do xdotool mousemove --window "$WIN" $((360 + ($1 - 360) * i / 6)) $((900 + ($2 - 900) * i / 6)); sleep 0.03; done
    sleep 0.2; xdotool mouseup 1
    wait_count "State = SHOT$" "$shots" 5
}
ready_after() {  # count of READY lines before, seconds
    wait_count "State = READY$" "$1" "$2"
    sleep 1
}

launch_level "$OUT/level1" 1
wait_log "State = (FIRST|READY)$" 15; sleep 1
close_tutorials; shot               # the first aim: no offer on level 1
readys=$(count_log "State = READY$")
aim 200 500; sleep 1
[ -n "$(find_button Shot/BtnRecall)" ] || fail "no recall button while the balls fly"
shot                                # the balls in flight: the recall button
ready_after "$readys" 30; shot      # back, ready for the next shot
quit

launch_level "$OUT/level12" 12
wait_log "State = FIRST$" 15; sleep 1
close_tutorials; shot               # the first aim with the free golden aim: the ready panel
tap_button BtnItem0/UIIngameItem/Button
wait_log "Popup open UIPopupReduceHpEffect" 5; sleep 1
close_tutorials; shot               # the weaken item used: numbers halved, one fewer owned
golden=$(find_button BtnItem3/UIIngameItem/Button)
[ -n "$golden" ] || fail "no golden aim button"
read -r _ gx gy gw gh _ <<<"$golden"
tap "$gx" "$gy"; sleep 0.5; shot    # the golden aim switched on: its check
changed_on_screen "$gx" "$gy" "$gw" "$gh" "the golden aim's check"
close_tutorials
readys=$(count_log "State = READY$")
aim 150 450; sleep 1.5; shot        # in flight: the recall button
recalls=$(count_log "Balls called back")
tap_button Shot/BtnRecall
wait_count "Balls called back" "$recalls" 3
ready_after "$readys" 15; shot      # called back: the board advanced, ready again
close_tutorials
undos=$(count_log "Shot undone")
tap_button Ready/BtnUndo
wait_count "Shot undone" "$undos" 3; sleep 1; shot   # undone for 100 gems: the shot's bricks are back
close_tutorials
tap_button Top/BtnPause
wait_log "Popup open UIPopupPause" 3; sleep 1; shot    # the pause
xdotool key --window "$WIN" Escape
wait_log "Popup closed UIPopupPause" 3; sleep 1
tap_button Top/BtnBallShop
wait_log "Popup open UIPopupShop" 3; sleep 1.5; shot   # the ball shop
xdotool key --window "$WIN" Escape
wait_log "Popup closed UIPopupShop" 3; sleep 1; shot
quit
[ "$(saved_user gem)" = 400 ] || fail "the undo should have cost 100 of 500 gems; the save holds $(saved_user gem)"
[ "$(saved_item 0)" = $((REDUCE_BEFORE - 1)) ] || fail "the weaken item should be one fewer than $REDUCE_BEFORE; the save holds $(saved_item 0)"
ls "$OUT"/level1/*.png "$OUT"/level12/*.png
grep -h "State = " "$OUT"/level12/run.log | tr '\n' ' '; echo
echo "window-hud-check: every step happened"
