#!/bin/bash
# Drives the platform services' desktop stand-ins in the real window under Xvfb with xdotool and
# saves what they show (F12 of a development build):
#   level     level 1 played to its clear; the analytics back ends' files copied afterwards
#   watched   level 2's first-shot offer of extra balls, its video watched to the end: balls added
#   closed    the same offer, its video closed early: nothing added
#   continue  a death on a hard level, continued through the popup's video
# The stand-in's video lasts SDKSettings' desktopVideoSeconds (5 s) of real time.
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
# Straight-up shots whenever the game waits for an aim (taps at other times could hit a popup),
# until the log has shown `state` once.
shoot_until() {  # state, max seconds
    for _ in $(seq $(($2 * 4))); do
        [ "$(states "$1")" -ge 1 ] && return 0
        case "$(grep "State = " "$LOG" | tail -1 | sed 's/.*State = //')" in
            READY | FIRST) tap 360 600 ;;
            *) sleep 0.25 ;;
        esac
    done
    echo "no '$1' within $2 s" >&2
    return 1
}
# The first-shot panel's offer and its close, the video's close, the continue's video button.
OFFER="320 1200"; VIDEO_CLOSE="650 90"; CONTINUE_VIDEO="494 532"

launch "$OUT/level" 1
sleep 4
shoot_until CLEAR 200; sleep 5; shot    # cleared: its popups over the result
quit
cp "$PREFS"/analytics/*.jsonl "$OUT/analytics/"

launch "$OUT/watched" 2
sleep 4; shot                           # the offer on the first aim, the ball count before
tap $OFFER; sleep 1.5; shot             # the video with its countdown
sleep 6; shot                           # watched: the balls showered in, the count 50 higher
quit
grep -q "State = READY" "$LOG" || { echo "watched: no shower of balls ending in the aim" >&2; exit 1; }

launch "$OUT/closed" 2
sleep 4; shot                           # the offer, the count before
tap $OFFER; sleep 1.5; shot             # the video
tap $VIDEO_CLOSE; sleep 1.5; shot       # closed early: the count as before
sleep 5; shot                           # still as before once the video would have ended
quit
if grep -q "State = READY" "$LOG"; then echo "closed early: the balls came all the same" >&2; exit 1; fi

launch "$OUT/continue" 410
sleep 4
shoot_until DIE 300; sleep 1.5; shot    # the continue offer with its video button
tap $CONTINUE_VIDEO; sleep 1.5; shot    # the video
sleep 6; shot                           # continued: the lowest rows gone, ready to aim
quit
grep "State = " "$LOG" | sed 's/.*State = //' | tr '\n' ' '; echo
[ "$(states RETRY)" -ge 1 ] || { echo "continue: the video did not bring the game back" >&2; exit 1; }

ls "$OUT"/*/*.png
for f in "$OUT"/analytics/*.jsonl; do
    echo "== $f"
    cat "$f"
done
