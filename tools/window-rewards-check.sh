#!/bin/bash
# Drives the reward popups in the real window under Xvfb with xdotool, moving the calendar clock
# between launches with BRICKFALL_CLOCK_OFFSET (development builds), and saves what it shows (F12):
#   first   the first launch: today's bonus opens by itself, received, its gems fly in
#   second  a day later: the next day's card, received and doubled through the video
#   third   the same day: nothing opens by itself; a shop visit
#   fourth  the free-gems screen (BRICKFALL_LOBBY_POPUP) with the shop mission claimed
#   tools/window-rewards-check.sh [BUILD_DIR] [OUT_DIR]     (BUILD_DIR: a RelWithDebInfo build)
set -eu
BUILD=${1:-build-dev}
OUT=$(realpath -m "${2:-window-rewards}")
BIN=$(realpath "$BUILD/brickfall")
rm -rf "$OUT" && mkdir -p "$OUT/first" "$OUT/second" "$OUT/third" "$OUT/fourth"
. "$(dirname "$0")/xvfb-window.sh"
export LANG=en_US.UTF-8
launch() {
    (cd "$1" && exec "$BIN" --prefs-dir "$PREFS" >run.log 2>&1) &
    GAME=$!
    sleep 1.5
    WIN=$(xdotool search --sync --pid "$GAME" | head -1)
}

BRICKFALL_CLOCK_OFFSET=0 launch "$OUT/first"
sleep 4.5; shot          # the lobby with day 1 waiting
tap 360 1004; sleep 2.5; shot  # received: the reward popup, its gems landed
tap 360 948; sleep 1; shot     # OK: both popups closed
quit

export BRICKFALL_CLOCK_OFFSET=1d
launch "$OUT/second"
sleep 4.5; shot          # day 2 lit
tap 360 1004; sleep 2.5; shot  # received
tap 360 826; sleep 1; shot     # the doubling video plays
sleep 6.5; shot                # back from it: the extra landed
tap 360 948; sleep 1; shot
quit

launch "$OUT/third"
sleep 4.5; shot          # the same day: no bonus opens
tap 80 1165; sleep 1; shot     # the shop: one visit counted
xdotool key --window "$WIN" Escape; sleep 1.5; shot   # closed (the gem-for-video offer may follow)
xdotool key --window "$WIN" Escape; sleep 1; shot
quit

BRICKFALL_LOBBY_POPUP=UIPopupAchievement launch "$OUT/fourth"
sleep 4.5; shot          # the free-gems screen: the shop mission claimable
tap 570 895; sleep 2.5; shot   # claimed: the reward popup, its gems landed
tap 360 948; sleep 1; shot     # back to the screen, the mission done
quit
ls "$OUT"/*/*.png
