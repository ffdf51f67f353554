#!/bin/sh
# Figures of the game's window under a virtual X display (Xvfb), as a player would run it:
# the processor share while it waits for the first aim with no input, then the peak memory over
# a minute of play with a shot every few seconds. Needs xvfb and xdotool (tools/install-deps.sh).
#   tools/window-figures.sh [BRICKFALL] [LEVEL]      default build/brickfall, level 6
# The level must open straight on the aim: level 5 opens on the extra-ball tutorial, which the
# drags below never close, so its play figures are of a game that waits.
set -eu

if [ "${1:-}" = "--inside" ]; then
    bin=$2
    level=$3
    prefs=$(mktemp -d)
    "$bin" --level "$level" --prefs-dir "$prefs" >/dev/null 2>&1 &
    pid=$!
    wid=$(xdotool search --sync --onlyvisible --pid "$pid" | head -n 1)
    sleep 10 # the level's opening, then the game waits for an aim
    ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
    hz=$(getconf CLK_TCK)
    t0=$(ticks)
    sleep 20
    t1=$(ticks)
    awk -v a="$t0" -v b="$t1" -v hz="$hz" 'BEGIN { printf "idle_cpu_percent %.1f\n", (b - a) * 100 / hz / 20 }'
    eval "$(xdotool getwindowgeometry --shell "$wid")"
    t2=$(ticks)
    s2=$(date +%s)
    # A drag from the lower middle up and to one side, released: one shot.
    for shot in 1 2 3 4 5 6 7 8 9 10; do
        x=$((WIDTH / 2))
        y=$((HEIGHT * 3 / 4))
        xdotool mousemove --window "$wid" "$x" "$y" mousedown 1
        xdotool mousemove --window "$wid" $((x - WIDTH / 8 + shot * WIDTH / 40)) $((HEIGHT / 2)) sleep 0.2
        xdotool mouseup 1
        sleep 6
    done
    t3=$(ticks)
    s3=$(date +%s)
    awk -v a="$t2" -v b="$t3" -v hz="$hz" -v s="$((s3 - s2))" \
        'BEGIN { printf "play_cpu_percent %.1f\n", (b - a) * 100 / hz / s }'
    echo "peak_rss_mb $(awk '/VmHWM/ {print int($2 / 1024)}' "/proc/$pid/status")"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    rm -rf "$prefs"
    exit 0
fi

bin=$(realpath "${1:-build/brickfall}")
level=${2:-6}
exec xvfb-run -a -s "-screen 0 900x1400x24" "$0" --inside "$bin" "$level"
