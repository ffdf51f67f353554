#!/bin/sh
# A row of --verify-levels must come out as the same games played one by one with --autoplay:
# each game of the verification starts from a freshly started game, whatever ran before it
# (level 17 played first in the same worker once changed how level 18 went).
# Usage: verify_replays_autoplay.sh BRICKFALL RES_DIR
set -eu
bin=$1
res=$2
row=$("$bin" --res-dir "$res" --verify-levels 17-18 --seeds 3 --player expert --jobs 1 | grep "^18,")
clears=0
worst=0
for seed in 1 2 3; do
    line=$("$bin" --res-dir "$res" --headless --level 18 --autoplay --seed "$seed" --max-shots 200)
    shots=$(echo "$line" | sed 's/.*"shots":\([0-9]*\).*/\1/')
    case "$line" in
    *'"result":"CLEAR"'*)
        clears=$((clears + 1))
        [ "$shots" -gt "$worst" ] && worst=$shots
        ;;
    esac
done
want="18,expert,3,$clears,"
got=$(echo "$row" | cut -d, -f1-4),
worstGot=$(echo "$row" | cut -d, -f7)
if [ "$got" != "$want" ] || [ "$worstGot" != "$worst" ]; then
    echo "verify row '$row' does not match the single games: $clears clears, worst $worst shots" >&2
    exit 1
fi
echo "verify row '$row' matches the single games"
