#!/bin/bash
# Drives "watch the last shot again" in the real window under Xvfb with xdotool and saves what it
# shows (F12 of a development build): level 1 played by taps (an item on the way) to its result,
# the watch button, the film (the frames before the last shot stepped undrawn, the shot under the
# replay bar), the same result again and its next button. The saved preferences must be the same
# bytes before and after the film. Then the hint: level 2, the HUD's hint button, the ghost guide,
# and the gems saved 30 lower. Buttons are tapped by name where the window reports them (F11), and
# every step fails the script when the log or the saved game does not show it happened.
#   tools/window-watch-check.sh [BUILD_DIR] [OUT_DIR]     (BUILD_DIR: a RelWithDebInfo build)
set -eu
BUILD=${1:-build-dev}
OUT=$(realpath -m "${2:-window-watch-check}")
BIN=$(realpath "$BUILD/brickfall")
rm -rf "$OUT" && mkdir -p "$OUT/watch" "$OUT/hint"
. "$(dirname "$0")/xvfb-window.sh"
export LANG=en_US.UTF-8

gems() { python3 -c "import json,sys; print(json.loads(json.load(open(sys.argv[1]))['userData'])['gem'])" "$PREFS/prefs.json"; }

# A first launch writes the documents (two of each item); the player then has 500 gems.
launch_level "$OUT/watch" 1
wait_log "State = (FIRST|READY)$" 15
quit
give_gems 500

# Level 1 by taps straight up; the last line removed by the item before the second shot.
lines_before=$(saved_item 2)
launch_level "$OUT/watch" 1
wait_log "State = (FIRST|READY)$" 15; sleep 1
used=0
for _ in $(seq 800); do
    [ "$(states CLEAR)" -ge 1 ] || [ "$(states DIE)" -ge 1 ] && break
    case "$(last_state)" in
        READY | FIRST)
            board_free || close_tutorials
            if [ "$used" = 0 ] && [ "$(states SHOT)" -ge 1 ]; then
                tap_button BtnItem2/UIIngameItem/Button
                used=1; sleep 1.5; close_tutorials
            fi
            board_free && tap_board ;;
        *) sleep 0.25 ;;
    esac
done
[ "$(states CLEAR)" -ge 1 ] || fail "level 1 was not cleared"
wait_log "Popup open UIPopupResult" 10; sleep 4; shot   # the result, with the watch button
cp "$PREFS/prefs.json" "$OUT/watch/prefs-before.json"
[ "$(saved_item 2)" = $((lines_before - 1)) ] || fail "the last-line item should be one fewer than $lines_before; the save holds $(saved_item 2)"
tap_button UIPopupResult/Panel/Buttons1/Watch   # watch the last shot again
wait_log "LastShotFilm: watching" 5
sleep 0.8; shot                                 # the last shot under the replay bar
sleep 0.8; shot
sleep 0.8; shot
wait_log "LastShotFilm: the film of" 60
grep -q "the same board" "$LOG" || fail "the film went another way"
sleep 4; shot                                   # the same result again
cmp "$PREFS/prefs.json" "$OUT/watch/prefs-before.json" || fail "the film changed the saved preferences"
inits=$(states INIT)
tap_button UIPopupResult/Panel/Buttons1/Row/Next
wait_count "State = INIT$" "$inits" 10; sleep 3; shot   # next: level 2
quit

# The hint on level 2 (no tutorial in the way): 30 gems, saved, and the ghost guide on the board.
before=$(gems)
launch_level "$OUT/hint" 2
wait_log "State = FIRST$" 15; sleep 1.5
close_tutorials; shot
tap_button First/BtnClose; sleep 1              # the first shot's video offer closed: the bar below
tap_button UIIngameBottom/BtnHint; sleep 1; shot         # the ghost guide
quit
after=$(gems)
echo "gems before the hint $before, after $after"
[ "$after" -eq $((before - 30)) ] || fail "the hint did not cost 30 gems"
ls "$OUT"/*/*.png
echo "window-watch-check: every step happened"
