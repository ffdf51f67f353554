#!/bin/bash
# Drives the real window under Xvfb with xdotool and saves what it shows (F12 of a development
# build): a first launch with a Korean locale through both agreements to the lobby, a second
# launch straight to the lobby, Escape twice (the exit question opens and closes), the play button.
# Buttons are tapped by name where the window reports them (F11), the popups the lobby opens by
# itself are closed first, and every step fails the script when the log or a picture does not show
# it happened.
#   tools/window-shell-check.sh [BUILD_DIR] [OUT_DIR]     (BUILD_DIR: a RelWithDebInfo build)
set -eu
BUILD=${1:-build-dev}
OUT=$(realpath -m "${2:-window-check}")
BIN=$(realpath "$BUILD/brickfall")
rm -rf "$OUT" && mkdir -p "$OUT/first" "$OUT/second"
. "$(dirname "$0")/xvfb-window.sh"
export LANG=ko_KR.UTF-8
launch() {
    LOG="$1/run.log"
    (cd "$1" && exec "$BIN" --prefs-dir "$PREFS" >run.log 2>&1) &
    GAME=$!
    sleep 1.5
    WIN=$(xdotool search --sync --pid "$GAME" | head -1)
}
launch "$OUT/first"
sleep 0.4; shot                                     # the logo
wait_log "Scene = SceneTerm" 10; sleep 1; shot      # the Korean consent panel
row=$(find_button Korean/UsedAgree)
[ -n "$row" ] || fail "no terms of use to agree to"
read -r _ x y w h _ <<<"$row"
tap_button Korean/UsedAgree; shot                   # the terms of use agreed
changed_on_screen "$x" "$y" "$w" "$h" "the terms of use's mark"
tap_button Korean/PersonalAgree
wait_log "Scene = SceneLobby" 10; sleep 1.5; shot   # the personal information agreed: the lobby
quit

launch "$OUT/second"
wait_log "Scene = SceneLobby" 15; sleep 2
grep -q "Scene = SceneTerm" "$LOG" && fail "the second launch asked for the agreements again"
close_popups; shot                                  # straight to the lobby
xdotool key --window "$WIN" Escape
wait_log "Popup open UIPopupExit" 3; sleep 1; shot  # the exit question
xdotool key --window "$WIN" Escape
wait_log "Popup closed UIPopupExit" 3; sleep 1; shot    # closed again
tap_button Bottom/Play
wait_log "Scene = SceneGame" 10; sleep 2; shot      # the play button: a level
quit
ls "$OUT"/first/*.png "$OUT"/second/*.png
echo "window-shell-check: every step happened"
