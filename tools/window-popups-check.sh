#!/bin/bash
# Counts the popups that open by themselves in the real window under Xvfb: a first launch, then
# five games won by the automatic player, each back to the lobby from its result (the back key).
# A development build logs "Popup by itself: NAME" for each and "Popup open: NAME, N under it"
# for every popup; the script prints both per step and saves what the lobby shows (F12).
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
    lines=$(grep "Popup open: \|Popup by itself: " "$LOG" | tail -n +$((seen + 1)) || true)
    seen=$(grep -c "Popup open: \|Popup by itself: " "$LOG" || true)
    local auto stacked
    auto=$(printf '%s\n' "$lines" | grep -c "Popup by itself: " || true)
    stacked=$(printf '%s\n' "$lines" | grep "Popup open: " | grep -vc ", 0 under it" || true)
    echo "$1: $auto by themselves, $stacked opened over another"
    printf '%s\n' "$lines" | sed -n 's/.*\(Popup [a-z ]*: .*\)/    \1/p'
}
(cd "$OUT" && exec "$BIN" --prefs-dir "$PREFS" >run.log 2>&1) &
GAME=$!
sleep 1.5
WIN=$(xdotool search --sync --pid "$GAME" | head -1)
sleep 5; shot                                   # the first launch: the lobby and what opened on it
report "first launch"
# How many popups are open, from the log's last open or close.
open_now() {
    grep "Popup open: \|Popup close: " "$LOG" | tail -1 |
        sed -n 's/.*, \([0-9]*\) under it/\1 1/p; s/.*, \([0-9]*\) left/\1 0/p' | awk '{print $1 + $2}'
}
# Whatever opened by itself is closed with the back key, as a player leaving it would.
close_all() {
    for _ in 1 2 3 4 5 6; do
        [ "$(open_now)" = "0" ] || [ -z "$(open_now)" ] && return 0
        xdotool key --window "$WIN" Escape; sleep 1.5
    done
}
back_count() { grep -c "State = CLEAR" "$LOG" || true; }
close_all
for i in 1 2 3 4 5; do
    tap 360 1196; sleep 1                       # Play: the automatic player takes the level
    for _ in $(seq 240); do
        [ "$(back_count)" -ge "$i" ] && break
        sleep 0.5
    done
    sleep 5                                     # the result, its stars counted in
    xdotool key --window "$WIN" Escape; sleep 4; shot   # back to the lobby
    report "return $i"
    close_all
done
quit
ls "$OUT"/*.png
