#!/bin/bash
# Drives the reward popups in the real window under Xvfb with xdotool, moving the calendar clock
# between launches with BRICKFALL_CLOCK_OFFSET (development builds), and saves what it shows (F12):
#   first   the first launch: today's bonus opens by itself, received, its gems fly in
#   second  a day later: the next day's card, received and doubled through the video
#   third   the same day: nothing opens by itself; a shop visit
#   fourth  the free-gems screen (BRICKFALL_LOBBY_POPUP) with the shop mission claimed
#   ahead   the clock 30 days ahead for one launch: a bonus opens, received
#   right   the clock put right, the same day as the second: no bonus opens again
#   next    the day after: today's bonus opens (it waited 29 days once)
# Buttons are tapped by name where the window reports them (F11), and every step fails the script
# when the log or the saved gems do not show it happened.
#   tools/window-rewards-check.sh [BUILD_DIR] [OUT_DIR]     (BUILD_DIR: a RelWithDebInfo build)
set -eu
BUILD=${1:-build-dev}
OUT=$(realpath -m "${2:-window-rewards}")
BIN=$(realpath "$BUILD/brickfall")
rm -rf "$OUT" && mkdir -p "$OUT/first" "$OUT/second" "$OUT/third" "$OUT/fourth" "$OUT/ahead" "$OUT/right" "$OUT/next"
. "$(dirname "$0")/xvfb-window.sh"
export LANG=en_US.UTF-8
launch() {
    LOG="$1/run.log"
    (cd "$1" && exec "$BIN" --prefs-dir "$PREFS" >run.log 2>&1) &
    GAME=$!
    sleep 1.5
    WIN=$(xdotool search --sync --pid "$GAME" | head -1)
    wait_log "Scene = SceneLobby" 15
    sleep 3
}
# The bonus the lobby opened by itself, received: the reward popup opens over it and its OK closes
# both; the saved gems grew.
receive_bonus() {  # "double" to take the doubling video first
    local before
    before=$(saved_user gem)
    tap_button UIPopupDailyBonus/Panel/BtnReceive
    wait_log "Popup open UIPopupRewardEffect" 3; sleep 2.5; shot     # received: the reward popup
    if [ "${1:-}" = double ]; then
        tap_button UIPopupRewardEffect/Panel/BtnAds
        wait_log "Popup open UIPopupRewardVideo" 3; sleep 1; shot   # the doubling video plays
        sleep 6.5; shot                                              # back from it: the extra landed
    fi
    tap_button UIPopupRewardEffect/Panel/BtnReceive
    wait_log "Popup closed UIPopupDailyBonus" 3; sleep 1; shot       # OK: both popups closed
    quit
    [ "$(saved_user gem)" -gt "$before" ] || fail "the bonus paid nothing: $before gems before, $(saved_user gem) after"
}
no_bonus() {
    grep -q "Popup open UIPopupDailyBonus" "$LOG" && fail "a bonus opened on a day that was paid"
    return 0
}

BRICKFALL_CLOCK_OFFSET=0 launch "$OUT/first"
wait_log "Popup open UIPopupDailyBonus" 3; shot     # the lobby with day 1 waiting
receive_bonus

export BRICKFALL_CLOCK_OFFSET=1d
launch "$OUT/second"
wait_log "Popup open UIPopupDailyBonus" 3; shot     # day 2 lit
receive_bonus double

launch "$OUT/third"
shot; no_bonus                                      # the same day: no bonus opens
tap_button Bottom/BtnShop
wait_log "Popup open UIPopupShop" 3; sleep 1; shot  # the shop: one visit counted
xdotool key --window "$WIN" Escape
wait_log "Popup closed UIPopupShop" 3; sleep 1.5; shot   # closed (the gem-for-video offer may follow)
close_popups; shot
quit

BRICKFALL_LOBBY_POPUP=UIPopupAchievement launch "$OUT/fourth"
wait_log "Popup open UIPopupAchievement" 3; shot    # the free-gems screen: the shop mission claimable
before=$(count_log "Popup open UIPopupRewardEffect")
# The shop visit is the third of the day's missions.
tap_button Cards/UIAchievement[2]/BtnReceive
wait_count "Popup open UIPopupRewardEffect" "$before" 3; sleep 2.5; shot   # claimed: its gems landed
tap_button UIPopupRewardEffect/Panel/BtnReceive
wait_log "Popup closed UIPopupRewardEffect" 3; sleep 1; shot   # back to the screen, the mission done
quit

BRICKFALL_CLOCK_OFFSET=31d launch "$OUT/ahead"
wait_log "Popup open UIPopupDailyBonus" 3; shot     # 30 days ahead: a bonus opens
receive_bonus

BRICKFALL_CLOCK_OFFSET=1d launch "$OUT/right"
shot; no_bonus                                      # put right, the day already paid: nothing opens
quit

BRICKFALL_CLOCK_OFFSET=2d launch "$OUT/next"
wait_log "Popup open UIPopupDailyBonus" 3; shot     # the next day: its bonus opens
receive_bonus
ls "$OUT"/*/*.png
echo "window-rewards-check: every step happened"
