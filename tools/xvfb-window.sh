# Sourced by the tools/window-*-check.sh scripts: a private X display for the game's window, a
# throw-away preferences folder, and the xdotool moves they share.
for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "needs $tool (Debian: xvfb, xdotool)" >&2; exit 2; }
done
PREFS=$(mktemp -d)
DISPLAY_NO=:$((50 + RANDOM % 40))
Xvfb "$DISPLAY_NO" -screen 0 800x1400x24 >/dev/null 2>&1 &
XVFB=$!
trap 'kill $XVFB 2>/dev/null; rm -rf "$PREFS"' EXIT
sleep 1
export DISPLAY=$DISPLAY_NO SDL_AUDIODRIVER=dummy

shot() { xdotool key --window "$WIN" F12; sleep 0.5; }
# The game ($BIN) on `level`, started in `folder` (its log there), and its window.
launch_level() {  # folder, level
    (cd "$1" && exec "$BIN" --prefs-dir "$PREFS" --level "$2" >run.log 2>&1) &
    GAME=$!
    sleep 1.5
    WIN=$(xdotool search --sync --pid "$GAME" | head -1)
}
quit() { kill "$GAME"; wait "$GAME" 2>/dev/null || true; }
# How often the game's log ($LOG) shows state $1, and its last state.
states() { grep -c "State = $1" "$LOG" || true; }
last_state() { grep "State = " "$LOG" | tail -1 | sed 's/.*State = //'; }
# The player's gems, written into the saved user document while the game is not running.
give_gems() {
    python3 - "$PREFS/prefs.json" "$1" <<'PY'
import json, sys
path, gems = sys.argv[1], int(sys.argv[2])
prefs = json.load(open(path))
user = json.loads(prefs.get("userData", "{}"))
user["gem"] = gems
prefs["userData"] = json.dumps(user)
json.dump(prefs, open(path, "w"))
PY
}
# Window points of a 720 x 1280 window, y from the top.
tap() { xdotool mousemove --window "$WIN" "$1" "$2"; sleep 0.1; xdotool mousedown 1; sleep 0.1; xdotool mouseup 1; sleep 0.6; }
