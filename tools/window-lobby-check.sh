#!/bin/bash
# Drives the lobby's screens in the real window under Xvfb with xdotool and saves what they show
# (F12 of a development build): the level path flung from level 1 up to 1000 and back with shots
# in between (the frame-time overlay is in them), a ball bought and selected, the language stepped
# to Japanese, Russian, English, Korean and back from its list, the music switched on, a cloud save, the preferences deleted,
# a cloud load, and a level opened from the path. The popups the lobby opens by itself are closed
# first, buttons are tapped by name where the window reports them (F11), and every step fails the
# script when the log or the saved game does not show it happened.
#   tools/window-lobby-check.sh [BUILD_DIR] [OUT_DIR]     (BUILD_DIR: a RelWithDebInfo build)
set -eu
BUILD=${1:-build-dev}
OUT=$(realpath -m "${2:-window-lobby}")
BIN=$(realpath "$BUILD/brickfall")
rm -rf "$OUT" && mkdir -p "$OUT/1-path" "$OUT/2-shop" "$OUT/3-settings" "$OUT/4-restored" "$OUT/5-level"
. "$(dirname "$0")/xvfb-window.sh"
export LANG=en_US.UTF-8
CLOUD="${PREFS%/}-cloud"
trap 'kill $XVFB 2>/dev/null; rm -rf "$PREFS" "$CLOUD"' EXIT
launch() {
    LOG="$1/run.log"
    (cd "$1" && exec "$BIN" --prefs-dir "$PREFS" >run.log 2>&1) &
    GAME=$!
    sleep 1.5
    WIN=$(xdotool search --sync --pid "$GAME" | head -1)
    wait_log "Scene = SceneLobby" 15
    sleep 2.5
    close_popups
}
# Leaves by the exit question's yes, as a player would.
quit() {
    close_popups
    xdotool key --window "$WIN" Escape
    wait_log "Popup open UIPopupExit" 3; sleep 1
    tap_button UIPopupExit/Panel/BtnYes
    wait_log "WindowApp: [0-9]+ frames" 5    # the window's last line: the game ended itself
    kill "$GAME" 2>/dev/null || true; wait "$GAME" 2>/dev/null || true
}
# A fling of the path: `dy` window points in 8 moves, released while moving.
fling() {
    xdotool mousemove --window "$WIN" 360 "$1"; xdotool mousedown 1
    for i in 1 2 3 4 5 6 7 8; do xdotool mousemove --window "$WIN" 360 $(($1 + $2 * i / 8)); sleep 0.016; done
    xdotool mouseup 1
}

# The preferences the check starts from: levels 1 to 11 won, 900 gems (a first launch writes them).
launch "$OUT/1-path"; quit
python3 - "$PREFS" <<'PY'
import json, os, sys
folder = sys.argv[1]
name = next(f for f in os.listdir(folder) if f.endswith('.json') and not f.endswith('.bak'))
path = os.path.join(folder, name)
prefs = json.load(open(path))
def doc(key): return json.loads(prefs[key]) if isinstance(prefs[key], str) else prefs[key]
def put(key, value): prefs[key] = json.dumps(value) if isinstance(prefs[key], str) else value
user = doc('userData'); user['gem'] = 900; user['clearLevel'] = 11; put('userData', user)
levels = doc('level')
rows = levels['levels'] if isinstance(levels, dict) else levels
for row in rows:
    n = row['level']
    row['state'] = 2 if n <= 11 else (1 if n == 12 else 0)
    row['star'] = 3 if n <= 11 else 0
put('level', levels)
json.dump(prefs, open(path, 'w'))
PY

launch "$OUT/1-path"
shot                                  # the lobby at level 12
# Level 1000 is at the top: pulling the path down brings higher levels in.
for i in $(seq 1 14); do fling 250 680; sleep 0.25; done; shot     # on the way up
for i in $(seq 1 30); do fling 250 680; sleep 0.25; done; sleep 1.5; shot     # level 1000 at the top
for i in $(seq 1 14); do fling 900 -680; sleep 0.25; done; shot    # on the way down
for i in $(seq 1 30); do fling 900 -680; sleep 0.25; done; sleep 1.5; shot    # back at level 1
quit

launch "$OUT/2-shop"
tap_button Bottom/BtnBall
wait_log "Popup open UIPopupShop" 3; sleep 1; shot   # the ball tab
BALLS=UIPopupShop/Panel/PageBall/Balls/Content
tap_button "$BALLS/UIShopBallRow[0]/Slot2/UIShopBall"
wait_log "Popup open UIPopupBuyBall" 3; sleep 1; shot # ball 2 for 500 gems: the question, with the ball
tap_button UIPopupBuyBall/Panel/BtnYes
wait_log "Popup closed UIPopupBuyBall" 3; sleep 1.5; shot    # bought: the ball shown
tap_button UIPopupGetItem/Panel/BtnReceive
wait_log "Popup closed UIPopupGetItem" 3; sleep 1; shot     # back on the cards: ball 2 selected
tap_button "$BALLS/UIShopBallRow[0]/Slot1/UIShopBall"; sleep 1; shot   # ball 1 selected instead
xdotool key --window "$WIN" Escape
wait_log "Popup closed UIPopupShop" 3; sleep 1; shot
quit
[ "$(saved_user gem)" = 400 ] || fail "ball 2 should have cost 500 of 900 gems; the save holds $(saved_user gem)"

# The cloud's notices: a question is answered yes, then the outcome's OK.
answer_notices() {
    local notices
    notices=$(count_log "Popup open UIPopupNotice")
    wait_count "Popup open UIPopupNotice" "$1" 5; sleep 1.5; shot
    if [ -n "$(find_button UIPopupNotice/Panel/BtnYes)" ]; then
        tap_button UIPopupNotice/Panel/BtnYes
        wait_count "Popup open UIPopupNotice" "$notices" 5; sleep 1.5; shot
    fi
    tap_button UIPopupNotice/Panel/BtnOK
    wait_log "Popup closed UIPopupNotice" 3; sleep 1
}
LANGUAGE=UIPopupSetting/Panel/Language
# Opens the language list from the settings and taps the row of LANGUAGE_TYPE value `index`. The
# list opens scrolled to three rows above the language in use, and its rows are reused as it
# scrolls, so a row is found by its place from the top, not by its name. The settings' language
# button must show the change.
CURRENT=1  # English, a fresh start's language here
choose_language() {  # index, what
    local row x y w h lists closes
    row=$(find_button "$LANGUAGE")
    read -r _ x y w h _ <<<"$row"
    lists=$(count_log "Popup open UIPopupLanguage")
    tap_button "$LANGUAGE"
    wait_count "Popup open UIPopupLanguage" "$lists" 3; sleep 1
    local top=$((CURRENT > 3 ? CURRENT - 3 : 0))
    [ "$1" -ge "$top" ] || fail "language $1 is above the rows the list opens on"
    row=$(targets | grep '/UILanguageItem\[[0-9]*\] .* reachable$' | sort -n -k3 | sed -n "$(($1 - top + 1))p")
    [ -n "$row" ] || fail "the language list shows no row for language $1"
    CURRENT=$1
    closes=$(count_log "Popup closed UIPopupLanguage")
    # shellcheck disable=SC2086
    set -- "$1" "$2" $row
    tap "$4" "$5"
    wait_count "Popup closed UIPopupLanguage" "$closes" 3; sleep 1
    shot
    changed_on_screen "$x" "$y" "$w" "$h" "$2"
}

launch "$OUT/3-settings"
tap_button Top/BtnOption
wait_log "Popup open UIPopupSetting" 3; sleep 1; shot       # the settings in English
choose_language 2 "Japanese"
choose_language 4 "Russian"
xdotool key --window "$WIN" Escape
wait_log "Popup closed UIPopupSetting" 3; sleep 1; shot     # the lobby in Russian
settings=$(count_log "Popup open UIPopupSetting")
tap_button Top/BtnOption
wait_count "Popup open UIPopupSetting" "$settings" 3; sleep 1
choose_language 1 "English"
choose_language 0 "Korean"
choose_language 1 "English again"
row=$(find_button UIPopupSetting/Panel/BGM)
read -r _ x y w h _ <<<"$row"
tap_button UIPopupSetting/Panel/BGM; shot                   # the music on
changed_on_screen "$x" "$y" "$w" "$h" "the music's switch"
notices=$(count_log "Popup open UIPopupNotice")
tap_button UIPopupSetting/Panel/Save
answer_notices "$notices"                                   # cloud save: saved
quit
ls "$CLOUD"/* >/dev/null 2>&1 || fail "the cloud save left nothing in the cloud"
rm -rf "${PREFS:?}"/*                              # the preferences deleted, the cloud kept

launch "$OUT/4-restored"
shot                                  # a fresh start: level 1
tap_button Top/BtnOption
wait_log "Popup open UIPopupSetting" 3; sleep 1
notices=$(count_log "Popup open UIPopupNotice")
tap_button UIPopupSetting/Panel/Load
answer_notices "$notices"                                   # cloud load: the question, loaded
sleep 2; shot                                               # the lobby again, at level 12
quit
[ "$(saved_user clearLevel)" = 11 ] || fail "the cloud load should bring back 11 levels won; the save holds $(saved_user clearLevel)"

launch "$OUT/5-level"
tap_button "Path/Content/UILevelScrollItem[4]/Slot0/UILevelItem"
wait_log "Scene = SceneGame" 10
wait_log "State = FIRST$" 10; sleep 2; shot               # a level opened from the path
kill "$GAME"; wait "$GAME" 2>/dev/null || true
ls "$OUT"/*/*.png
echo "window-lobby-check: every step happened"
