#!/bin/bash
# Drives the end of a game in the real window under Xvfb with xdotool and saves what it shows
# (F12 of a development build): a death on a hard level, a continue bought with gems, a second
# death declined to the result; level 1 cleared and its next button; the pause and its way back
# to the lobby. Shots go straight up, one per tap; the log's state lines say when to look.
#   tools/window-end-check.sh [BUILD_DIR] [OUT_DIR]     (BUILD_DIR: a RelWithDebInfo build)
set -eu
BUILD=${1:-build-dev}
OUT=$(realpath -m "${2:-window-end-check}")
BIN=$(realpath "$BUILD/brickfall")
rm -rf "$OUT" && mkdir -p "$OUT/die" "$OUT/clear" "$OUT/pause"
. "$(dirname "$0")/xvfb-window.sh"
export LANG=en_US.UTF-8

# Shoots towards (x, y) whenever the game waits for an aim, until the log has shown `state`
# `count` times. A tap at any other time could land on a popup or the board's own hints.
shoot_until() {  # state, count, max seconds, x, y
    for _ in $(seq $(($3 * 4))); do
        [ "$(states "$1")" -ge "$2" ] && return 0
        case "$(last_state)" in
            READY | FIRST) tap "$4" "$5" ;;
            *) sleep 0.25 ;;
        esac
    done
    echo "no '$1' within $3 s" >&2
    return 1
}

# A first launch writes the documents; the player then has 500 gems.
launch_level "$OUT/die" 1
sleep 3
quit
give_gems 500

# A death, a continue for 200 gems; then play on until the game ends. Three rows fewer often
# make the level winnable: a win shows its result, and a fresh game dies to be declined.
LOG="$OUT/die/run.log"
launch_level "$OUT/die" 410
sleep 4
shoot_until DIE 1 300 360 600; sleep 1.5; shot  # the continue offer
tap 226 532; sleep 1.5; shot                    # 200 gems: the lowest rows go
for _ in $(seq 600); do
    [ "$(states DIE)" -ge 2 ] || [ "$(states CLEAR)" -ge 1 ] && break
    case "$(last_state)" in READY) tap 360 600 ;; *) sleep 0.25 ;; esac
done
sleep 5; shot                                   # the second offer (now 300), or the won level's result
if [ "$(states DIE)" -lt 2 ]; then
    quit
    mkdir -p "$OUT/die2"
    LOG="$OUT/die2/run.log"
    launch_level "$OUT/die2" 410
    sleep 4
    shoot_until DIE 1 300 360 600; sleep 1.5; shot
fi
tap 634 336; sleep 2; shot                      # declined: the result's failure page
quit

LOG="$OUT/clear/run.log"
launch_level "$OUT/clear" 1
sleep 4
shoot_until CLEAR 1 200 360 600; sleep 5; shot          # the result with its stars
tap 500 880; sleep 4; shot                      # next: level 2
quit
grep -q "State = INIT" "$LOG"

LOG="$OUT/pause/run.log"
launch_level "$OUT/pause" 3
sleep 4
xdotool key --window "$WIN" Escape; sleep 1; shot   # the pause
tap 494 776; sleep 1; shot                          # the lobby asks first
tap 218 834; sleep 2.5; shot                        # yes: the lobby
quit
ls "$OUT"/*/*.png
