# Sourced by the tools/window-*-check.sh scripts: a private X display for the game's window, a
# throw-away preferences folder, and the xdotool moves they share.
for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "needs $tool (Debian: xvfb, xdotool)" >&2; exit 2; }
done
PREFS=$(mktemp -d)
# A display nobody holds, so several checks can run at once.
for _ in $(seq 40); do
    n=$((50 + RANDOM % 400))
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] || break
done
DISPLAY_NO=:$n
Xvfb "$DISPLAY_NO" -screen 0 800x1400x24 >/dev/null 2>&1 &
XVFB=$!
trap 'kill $XVFB 2>/dev/null; rm -rf "$PREFS"' EXIT
sleep 1
export DISPLAY=$DISPLAY_NO SDL_AUDIODRIVER=dummy

# F12: the window saves itself; with a log ($LOG) the picture must be written, or the script fails.
shot() {
    local before=0
    [ -n "${LOG:-}" ] && before=$(grep -c "saved brickfall-" "$LOG" || true)
    xdotool key --window "$WIN" F12
    sleep 0.5
    [ -z "${LOG:-}" ] || wait_count "saved brickfall-" "$before" 5
}
# The game ($BIN) on `level`, started in `folder` (its log there, and $LOG is it), and its window.
launch_level() {  # folder, level
    LOG="$1/run.log"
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
# Window points of a 720 x 1280 window, y from the top. Planted faults, to see a check fail at the
# step it missed: WINDOW_CHECK_MISS_BY=100 moves every tap 100 points right and down, and with
# WINDOW_CHECK_MISS_TAP=N only the Nth tap of the run.
TAPS=0
tap() {
    local miss=${WINDOW_CHECK_MISS_BY:-0}
    TAPS=$((TAPS + 1))
    if [ -n "${WINDOW_CHECK_MISS_TAP:-}" ]; then
        [ "$TAPS" = "$WINDOW_CHECK_MISS_TAP" ] && miss=${WINDOW_CHECK_MISS_BY:-100} || miss=0
    fi
    [ "$miss" = 0 ] || echo "planted: tap $TAPS at ($1, $2) lands $miss points off" >&2
    xdotool mousemove --window "$WIN" $(($1 + miss)) $(($2 + miss)); sleep 0.1
    xdotool mousedown 1; sleep 0.1; xdotool mouseup 1; sleep 0.6
}

# ---- Steps that must happen: each waits for what it claims and fails the script when it does not.
# The game's log is $LOG (launch_level's folder has it as run.log).
fail() { echo "window check failed: $*" >&2; [ -n "${LOG:-}" ] && tail -5 "$LOG" | sed 's/^/  log: /' >&2; exit 1; }
# Waits up to $2 s (default 10) until the log has a line matching the extended regex $1.
wait_log() {  # regex, seconds
    local tries=$((${2:-10} * 4))
    for _ in $(seq "$tries"); do
        grep -Eq "$1" "$LOG" && return 0
        sleep 0.25
    done
    fail "no log line '$1' within ${2:-10} s"
}
# How many log lines match $1 (the count to wait past with wait_count).
count_log() { grep -Ec "$1" "$LOG" || true; }
# Waits until more than $2 lines match $1: the step after a count_log happened.
wait_count() {  # regex, count before, seconds
    local tries=$((${3:-10} * 4))
    for _ in $(seq "$tries"); do
        [ "$(count_log "$1")" -gt "$2" ] && return 0
        sleep 0.25
    done
    fail "no new log line '$1' within ${3:-10} s"
}
# The window's tap targets now (F11 of a development build), one "path x y w h reachable|covered"
# a line, x and y the centre in window points.
targets() {
    local before
    before=$(count_log "Tap targets end")
    xdotool key --window "$WIN" F11
    wait_count "Tap targets end" "$before" 5
    awk '/Tap targets: /{n=0} /Tap target /{sub(/.*Tap target /, ""); rows[n++]=$0} END{for(i=0;i<n;i++) print rows[i]}' "$LOG"
}
# The target whose path ends with the names $1 ("BtnOK", "UIPopupPause/Panel/BtnLobby"), the
# first reachable one; empty when there is none.
find_button() {
    targets | awk -v want="$1" '{
        n = length(want); p = $1
        if ((p == want || substr(p, length(p) - n) == "/" want) && $6 == "reachable") { print; exit }
    }'
}
# Taps the named button where the window says it is; fails, listing what is there, when no such
# button can be reached (missing, or a dim or tutorial over it).
tap_button() {
    local row
    row=$(find_button "$1")
    if [ -z "$row" ]; then
        echo "tap targets now:" >&2
        targets | sed 's/^/  /' >&2
        fail "no reachable button '$1'"
    fi
    # shellcheck disable=SC2086
    set -- $row
    tap "$2" "$3"
}
# Closes whatever tutorial is open (its OK, or the pointing hand's close) until none is left.
close_tutorials() {
    local row
    for _ in 1 2 3 4 5 6; do
        row=$(targets | grep -E '/UIPopupTutorial[A-Za-z]*/' | grep -E '/(BtnOK|BtnClose) .* reachable$' | head -1)
        [ -z "$row" ] && return 0
        # shellcheck disable=SC2086
        set -- $row
        tap "$2" "$3"
        sleep 1
    done
    fail "a tutorial would not close"
}
# How many of item `index` the saved game holds, read while the game is not running.
saved_item() {  # index: how many the saved game holds
    python3 - "$PREFS/prefs.json" "$1" <<'PY'
import json, sys
items = json.loads(json.load(open(sys.argv[1]))["item"])
print(next(i["count"] for i in items if i["index"] == int(sys.argv[2])))
PY
}
# A field of the saved user document ("gem"), read while the game is not running.
saved_user() {  # field
    python3 - "$PREFS/prefs.json" "$1" <<'PY'
import json, sys
doc = json.load(open(sys.argv[1]))
print(json.loads(doc.get("userData", "{}")).get(sys.argv[2], ""))
PY
}
# Fails unless the last two pictures (shot) differ inside the w x h box centred on (x, y): the
# change the step claims ($5) shows on screen.
WINDOW_TOOLS=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
changed_on_screen() {  # x y w h what
    local dir pictures
    dir=$(dirname "$LOG")
    pictures=$(grep -o 'saved brickfall-[0-9]*\.png' "$LOG" | tail -2 | sed "s|saved |$dir/|" | tr '\n' ' ')
    # shellcheck disable=SC2086
    python3 - "$WINDOW_TOOLS" $pictures "$1" "$2" "$3" "$4" <<'PY' || fail "$5: the picture did not change there"
import sys
sys.path.insert(0, sys.argv[1])
from cvd_simulate import read_png
if len(sys.argv) != 8:
    sys.exit(1)
a, b = read_png(sys.argv[2]), read_png(sys.argv[3])
x, y, w, h = (int(v) for v in sys.argv[4:8])
rows = range(max(0, y - h // 2), min(len(a), y + h // 2))
sys.exit(0 if any(a[r][max(0, x - w // 2):x + w // 2] != b[r][max(0, x - w // 2):x + w // 2] for r in rows) else 1)
PY
}
# The popups open now, from the log's open and close lines, one a line, the top one last.
open_popups() {
    # A line reads "Popup open NAME, N under it" or "Popup closed NAME, N left".
    awk 'function name(w,  i){for(i=1;i<NF;i++) if($i==w){p=$(i+1); sub(/,$/,"",p); return p}}
         /Popup open /{p=name("open"); for(i=1;i<=n;i++) if(s[i]==p){for(j=i;j<n;j++) s[j]=s[j+1]; n--}; s[++n]=p}
         /Popup closed /{p=name("closed"); for(i=1;i<=n;i++) if(s[i]==p){for(j=i;j<n;j++) s[j]=s[j+1]; n--; break}}
         END{for(i=1;i<=n;i++) print s[i]}' "$LOG"
}
# Closes the popups a screen opened by itself (today's bonus, an offer) with their own close
# buttons, so the back key and taps that follow reach the screen under them.
close_popups() {
    local top row
    for _ in 1 2 3 4 5 6; do
        top=$(open_popups | tail -1)
        [ -z "$top" ] && return 0
        row=$(targets | grep -E "/$top/" | grep -E '/(BtnClose|BtnOK|Close|BtnBack) .* reachable$' | head -1)
        [ -n "$row" ] || fail "popup $top has no close button to tap"
        # shellcheck disable=SC2086
        set -- $row
        tap "$2" "$3"
        wait_log "Popup closed $top" 3
        sleep 0.5
    done
    fail "popups kept opening"
}
# A tap on the board, at (360, 600) or the point given (not a button: planted misses leave it alone).
tap_board() {
    xdotool mousemove --window "$WIN" "${1:-360}" "${2:-600}"; sleep 0.1
    xdotool mousedown 1; sleep 0.1; xdotool mouseup 1; sleep 0.6
}
# Nothing over the board: the pause button takes a tap at its centre.
board_free() { [ -n "$(find_button Top/BtnPause)" ]; }
# Shoots whenever the game waits for an aim, until the log has shown `state` `count` times or a
# state of `stop` has come. A tutorial in the way is closed first; a tap with anything else over
# the board could land on it, so none is made then.
shoot_until() {  # state, count, max seconds, stop state or ""
    for _ in $(seq $(($3 * 2))); do
        [ "$(states "$1")" -ge "$2" ] && return 0
        [ -n "$4" ] && [ "$(states "$4")" -ge 1 ] && return 0
        case "$(last_state)" in
            READY | FIRST)
                board_free || close_tutorials
                if board_free; then tap_board; else sleep 0.5; fi
                ;;
            *) sleep 0.5 ;;
        esac
    done
    fail "no '$1' within $3 s"
}
