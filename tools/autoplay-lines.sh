#!/bin/sh
# The automatic player's JSON lines of levels 1-30 x seeds 1-5 without their wall clock, and their
# md5, to hold a change to the same play: tools/autoplay-lines.sh BIN OUT.txt, once before and once
# after, then compare the two sums (or cmp the files).
set -eu
[ $# -eq 2 ] || { echo "usage: $0 BIN OUT.txt" >&2; exit 2; }
bin=$1 out=$2
: >"$out"
for level in $(seq 1 30); do
    for seed in 1 2 3 4 5; do
        "$bin" --headless --level "$level" --autoplay --seed "$seed" | sed 's/,"wall_seconds":[0-9.e-]*//' >>"$out"
    done
done
[ "$(wc -l <"$out")" -eq 150 ] || { echo "$0: fewer than 150 lines in $out" >&2; exit 1; }
md5sum "$out"
