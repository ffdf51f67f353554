#!/bin/bash
# Drives the platform services' desktop stand-ins in the real window under Xvfb with xdotool and
# saves what they show (F12 of a development build):
#   level     level 1 played to its clear; the analytics back ends' files copied afterwards
#   watched   level 2's first-shot offer of extra balls, its video watched to the end: balls added
#   closed    the same offer, its video closed early: nothing added
#   continue  a death on a hard level, continued through the popup's video
# The stand-in's video lasts SDKSettings' desktopVideoSeconds (5 s) of real time. Buttons are
# tapped by name where the window reports them (F11), and every step fails the script when the log
# does not show it happened.
#   tools/window-services-check.sh [BUILD_DIR] [OUT_DIR]     (BUILD_DIR: a RelWithDebInfo build)
set -eu
BUILD=${1:-build-dev}
OUT=$(realpath -m "${2:-window-services-check}")
BIN=$(realpath "$BUILD/brickfall")
rm -rf "$OUT" && mkdir -p "$OUT/level" "$OUT/watched" "$OUT/closed" "$OUT/continue" "$OUT/analytics"
. "$(dirname "$0")/xvfb-window.sh"
export LANG=en_US.UTF-8

launch() {  # folder, level
    LOG="$1/run.log"
    (cd "$1" && exec "$BIN" --prefs-dir "$PREFS" --level "$2" >run.log 2>&1) &
    GAME=$!
    sleep 1.5
    WIN=$(xdotool search --sync --pid "$GAME" | head -1)
}
video_opens() {
    wait_log "Popup open UIPopupRewardVideo" 3; sleep 1.5; shot
}

launch "$OUT/level" 1
wait_log "State = (FIRST|READY)$" 15; sleep 1
shoot_until CLEAR 1 200 ""; sleep 5; shot    # cleared: its popups over the result
quit
cp "$PREFS"/analytics/*.jsonl "$OUT/analytics/"

launch "$OUT/watched" 2
wait_log "State = FIRST$" 15; sleep 1
close_tutorials; shot                   # the offer on the first aim, the ball count before
tap_button First/BtnAdsBall; video_opens   # the video with its countdown
wait_log "Popup closed UIPopupRewardVideo" 8; sleep 1; shot   # watched: the balls showered in, the count 50 higher
quit
grep -q "State = READY" "$LOG" || fail "watched: no shower of balls ending in the aim"

launch "$OUT/closed" 2
wait_log "State = FIRST$" 15; sleep 1
close_tutorials; shot                   # the offer, the count before
tap_button First/BtnAdsBall; video_opens   # the video
tap_button UIPopupRewardVideo/BtnClose
wait_log "Popup closed UIPopupRewardVideo" 3; sleep 1.5; shot   # closed early: the count as before
sleep 5; shot                           # still as before once the video would have ended
quit
grep -q "State = READY" "$LOG" && fail "closed early: the balls came all the same"

launch "$OUT/continue" 410
wait_log "State = FIRST$" 15; sleep 1
shoot_until DIE 1 300 ""
wait_log "Popup open UIPopupContinue" 5; sleep 1.5; shot   # the continue offer with its video button
tap_button UIPopupContinue/Panel/BtnAds; video_opens       # the video
wait_log "State = RETRY" 10; sleep 2; shot                 # continued: the lowest rows gone, ready to aim
quit
grep "State = " "$LOG" | sed 's/.*State = //' | tr '\n' ' '; echo

ls "$OUT"/*/*.png
for f in "$OUT"/analytics/*.jsonl; do
    echo "== $f"
    cat "$f"
done
echo "window-services-check: every step happened"
