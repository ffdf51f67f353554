#!/bin/bash
# Drives "watch the last shot again" in the real window under Xvfb with xdotool and saves what it
# shows (F12 of a development build): level 1 played by taps (an item on the way) to its result,
# the watch button, the film (the frames before the last shot stepped undrawn, the shot under the
# replay bar), the same result again and its next button. The saved preferences must be the same
# bytes before and after the film. Then the hint: level 2, the HUD's hint button, the ghost guide,
# and the gems saved 30 lower.
#   tools/window-watch-check.sh [BUILD_DIR] [OUT_DIR]     (BUILD_DIR: a RelWithDebInfo build)
set -eu
BUILD=${1:-build-dev}
OUT=$(realpath -m "${2:-window-watch-check}")
BIN=$(realpath "$BUILD/brickfall")
rm -rf "$OUT" && mkdir -p "$OUT/watch" "$OUT/hint"
. "$(dirname "$0")/xvfb-window.sh"
export LANG=en_US.UTF-8

fail() { echo "window-watch-check: $*" >&2; quit; exit 1; }
wait_log() {  # text, max seconds
    for _ in $(seq $(($2 * 4))); do grep -q "$1" "$LOG" && return 0; sleep 0.25; done
    return 1
}
gems() { python3 -c "import json,sys; print(json.loads(json.load(open(sys.argv[1]))['userData'])['gem'])" "$PREFS/prefs.json"; }

# A first launch writes the documents (two of each item); the player then has 500 gems.
LOG="$OUT/watch/run.log"
launch_level "$OUT/watch" 1
sleep 3
quit
give_gems 500

# Level 1 by taps straight up; the last line removed by the item before the second shot.
launch_level "$OUT/watch" 1
sleep 4
used=0
for _ in $(seq 800); do
    [ "$(states CLEAR)" -ge 1 ] || [ "$(states DIE)" -ge 1 ] && break
    case "$(last_state)" in
        READY | FIRST)
            if [ "$used" = 0 ] && [ "$(states SHOT)" -ge 1 ]; then tap 240 1190; used=1; sleep 1; fi
            tap 360 600 ;;
        *) sleep 0.25 ;;
    esac
done
sleep 5; shot                                   # the result, with the watch button
cp "$PREFS/prefs.json" "$OUT/watch/prefs-before.json"
tap 360 791                                     # watch the last shot again
wait_log "LastShotFilm: watching" 5 || fail "the watch button started no film"
sleep 0.8; shot                                 # the last shot under the replay bar
sleep 0.8; shot
sleep 0.8; shot
wait_log "LastShotFilm: the film of" 60 || fail "the film never ended"
grep -q "the same board" "$LOG" || fail "the film went another way"
sleep 4; shot                                   # the same result again
cmp "$PREFS/prefs.json" "$OUT/watch/prefs-before.json" || fail "the film changed the saved preferences"
inits=$(states INIT)
tap 500 870; sleep 4; shot                      # next: level 2
[ "$(states INIT)" -gt "$inits" ] || fail "next did not open level 2"
quit

# The hint on level 2 (no tutorial in the way): 30 gems, saved, and the ghost guide on the board.
LOG="$OUT/hint/run.log"
before=$(gems)
launch_level "$OUT/hint" 2
sleep 5; shot
tap 570 1158; sleep 1                           # the first shot's video offer closed: the bar below
tap 654 172; sleep 1; shot                      # the ghost guide: the hint sits under the gem counter
quit
after=$(gems)
echo "gems before the hint $before, after $after"
[ "$after" -eq $((before - 30)) ] || { echo "the hint did not cost 30 gems" >&2; exit 1; }
ls "$OUT"/*/*.png
