#!/bin/bash
# Counts the popups that open by themselves in the real window under Xvfb: a first launch, then
# five games won by the automatic player, each back to the lobby from its result (the back key).
# A development build logs "Popup by itself: NAME" for each and "Popup open NAME, N under it"
# for every popup; the script prints both per step and saves what the lobby shows (F12). The
# in-game notices on the way (a tutorial, a new ball) are closed with the back key.
#   tools/window-popups-check.sh [BUILD_DIR] [OUT_DIR]     (BUILD_DIR: a RelWithDebInfo build)
set -eu
BUILD=${1:-build-dev}
OUT=$(realpath -m "${2:-window-popups}")
BIN=$(realpath "$BUILD/brickfall")
rm -rf "$OUT" && mkdir -p "$OUT"
. "$(dirname "$0")/xvfb-window.sh"
export LANG=en_US.UTF-8 BRICKFALL_AUTOPLAY=1
LOG="$OUT/run.log"
seen=0
# The popups opened since the last report, and the ones that came by themselves.
report() {  # step
    local lines
    lines=$(grep "Popup open \|Popup by itself: " "$LOG" | tail -n +$((seen + 1)) || true)
    seen=$(grep -c "Popup open \|Popup by itself: " "$LOG" || true)
    local auto stacked
    auto=$(printf '%s\n' "$lines" | grep -c "Popup by itself: " || true)
    stacked=$(printf '%s\n' "$lines" | grep "Popup open " | grep -vc ", 0 under it" || true)
    echo "$1: $auto by themselves, $stacked opened over another"
    printf '%s\n' "$lines" | sed -n 's/.*\(Popup \(open\|by itself:\) .*\)/    \1/p'
}
(cd "$OUT" && exec "$BIN" --prefs-dir "$PREFS" >run.log 2>&1) &
GAME=$!
sleep 1.5
WIN=$(xdotool search --sync --pid "$GAME" | head -1)
sleep 5; shot                                   # the first launch: the lobby and what opened on it
report "first launch"
# How many popups are open, from the log's last open or close.
open_now() {
    grep "Popup open \|Popup closed " "$LOG" | tail -1 |
        sed -n 's/.*, \([0-9]*\) under it/\1 1/p; s/.*, \([0-9]*\) left/\1 0/p' | awk '{print $1 + $2}'
}
# Whatever opened by itself is closed with the back key, as a player leaving it would.
close_all() {
    for _ in 1 2 3 4 5 6; do
        [ "$(open_now)" = "0" ] || [ -z "$(open_now)" ] && return 0
        xdotool key --window "$WIN" Escape; sleep 1.5
    done
}
# How often the log shows `text`.
seen_count() { grep -c "$1" "$LOG" || true; }
# Waits (up to `seconds`) for the log to show `text` `count` times.
wait_for() {  # text, count, seconds
    for _ in $(seq $(($3 * 2))); do
        [ "$(seen_count "$1")" -ge "$2" ] && return 0
        sleep 0.5
    done
    echo "no '$1' x$2 within $3 s" >&2
    return 1
}
tap 360 1000; sleep 3                           # today's bonus received, as a new player would
close_all
report "first launch, bonus received"
for i in 1 2 3 4 5; do
    tap 555 1165; sleep 1                       # Play: the automatic player takes the level
    # The game's own notices on the way (a tutorial, a new ball) are closed as a player would.
    for _ in $(seq 240); do
        [ "$(seen_count "Popup open UIPopupResult")" -ge "$i" ] && break
        [ "$(open_now)" = "0" ] || [ -z "$(open_now)" ] || xdotool key --window "$WIN" Escape
        sleep 1
    done
    wait_for "Popup open UIPopupResult" "$i" 5
    sleep 3                                     # the result's stars counted in
    while [ "$(seen_count "Popup closed UIPopupResult")" -lt "$i" ]; do
        xdotool key --window "$WIN" Escape; sleep 1.5   # back (the in-game notices first)
    done
    sleep 4; shot                               # the lobby and what opened on it
    report "return $i"
    close_all
done
quit
ls "$OUT"/*.png
