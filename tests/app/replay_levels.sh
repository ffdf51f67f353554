#!/bin/sh
# Every game of levels 1-30 with seeds 1-5, recorded from the automatic player, plays back from
# its replay file to the same JSON line (the wall time aside). PLAYER, when given, plays them back
# instead (another build of the same sources: "node build-web-node/brickfall.js").
# Usage: replay_levels.sh BRICKFALL RES_DIR WORK_DIR [PLAYER]
set -eu
bin=$1
res=$2
work=$3
player=${4:-$1}
mkdir -p "$work"
failed=0
for level in $(seq 30); do
    for seed in 1 2 3 4 5; do
        file="$work/level${level}_seed${seed}.json"
        played=$("$bin" --res-dir "$res" --headless --level "$level" --autoplay --seed "$seed" --record "$file" |
            sed 's/,"wall_seconds".*//')
        # shellcheck disable=SC2086
        back=$($player --res-dir "$res" --headless --replay "$file" | sed 's/,"wall_seconds".*//')
        if [ "$played" != "$back" ]; then
            echo "level $level seed $seed: played $played, replayed $back" >&2
            failed=1
        fi
    done
done
[ "$failed" -eq 0 ] && echo "150 replays play back to their autoplay lines"
exit "$failed"
