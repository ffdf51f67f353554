#!/bin/sh
# The web's cut-down script fonts still draw every screen: the desktop build's tour, on its
# resources with those fonts in place, finds no missing glyph in any language that uses them.
# Usage: subset_fonts_tour.sh DESKTOP_BUILD SUBSET_FONT_DIR WORK_DIR
set -eu
desktop=$1
fonts=$2
work=$3
rm -rf "$work"
mkdir -p "$work"
cp -a "$desktop/resources" "$work/resources"
cp "$fonts"/* "$work/resources/Fonts/"
failed=0
for lang in KO JA SC TC TH AR; do
    if ! SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$desktop/brickfall" --res-dir "$work/resources" \
        --tour "$work/tour-$lang" --size 360x640 --lang "$lang" >"$work/tour-$lang.log" 2>&1; then
        echo "tour $lang:" >&2
        grep "no glyph" "$work/tour-$lang.log" | head -5 >&2
        failed=1
    fi
done
[ "$failed" -eq 0 ] && echo "the cut-down fonts draw every screen in KO JA SC TC TH AR"
exit "$failed"
