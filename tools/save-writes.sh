#!/bin/bash
# How often the game writes its preferences file (each write is a rename of a new copy over
# prefs.json), counted with strace:
#   tools/save-writes.sh BIN            headless autoplay of levels 1-10, seed 1, each from a fresh folder
#   tools/save-writes.sh BIN --window S the window under Xvfb with the automatic player from level 1 for
#                                       S seconds, then the levels it won (userData's clearLevel)
set -eu
command -v strace >/dev/null || { echo "needs strace (Debian: strace)" >&2; exit 2; }
bin=$1
writes() { grep -c "prefs.json.tmp-.*\"$1/prefs.json\"" "$1.trace" || true; }
if [ "${2:-}" != "--window" ]; then
    total=0
    for level in $(seq 1 10); do
        folder=$(mktemp -d)
        strace -f -e trace=rename -o "$folder.trace" "$bin" --headless --level "$level" --autoplay --seed 1 \
            --prefs-dir "$folder" >/dev/null
        n=$(writes "$folder")
        total=$((total + n))
        printf 'level %s: %s\n' "$level" "$n"
        rm -rf "$folder" "$folder.trace" "$folder-cloud"
    done
    echo "$total writes for 10 levels"
    exit 0
fi
# A private display and a throw-away preferences folder ($PREFS).
# shellcheck source=tools/xvfb-window.sh
. "$(dirname "$0")/xvfb-window.sh"
trap 'kill $XVFB 2>/dev/null; rm -rf "$PREFS" "$PREFS.trace" "$PREFS-cloud"' EXIT
BRICKFALL_AUTOPLAY=1 timeout -s INT "${3:-60}" \
    strace -f -e trace=rename -o "$PREFS.trace" "$bin" --prefs-dir "$PREFS" --level 1 >/dev/null 2>&1 || true
won=$(python3 -c "import json,sys; p=json.load(open(sys.argv[1])); print(json.loads(p['userData'])['clearLevel'])" \
    "$PREFS/prefs.json")
echo "$(writes "$PREFS") writes, $won levels won"
