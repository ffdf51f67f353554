#!/bin/sh
# ICU's common library for the web: its sources compiled with em++ into libicuuc.a, and a data
# library holding only what the game reads (the break rules and dictionaries at the root locale).
# Debian's source carries the prebuilt full data file, which icupkg trims and genccode turns into C.
# Arguments: ICU source folder, install prefix, jobs.
set -eu
icu="$1"
prefix="$2"
jobs="$3"
out="$icu/build-web"
mkdir -p "$out/obj" "$out/data" "$prefix/include" "$prefix/lib"

# The common library: one object per source, made by a small generated build file so the jobs
# run in parallel.
{
    echo "CXXFLAGS = -O2 -std=c++17 -fexceptions -DU_COMMON_IMPLEMENTATION -DU_STATIC_IMPLEMENTATION \\"
    echo "  -DU_ENABLE_DYLOAD=0 -DU_HAVE_MMAP=0 -DUCONFIG_NO_FILE_IO=0 -I$icu/source/common"
    echo "OBJS = \\"
    for f in "$icu"/source/common/*.cpp; do echo "  obj/$(basename "$f" .cpp).o \\"; done
    echo ""
    echo "libicuuc.a: \$(OBJS)"
    echo "	emar rcs \$@ \$(OBJS)"
    echo "obj/%.o: $icu/source/common/%.cpp"
    echo "	em++ \$(CXXFLAGS) -c \$< -o \$@"
} >"$out/Makefile"
make -C "$out" -j"$jobs" -s libicuuc.a 2>"$out/warnings.log"

# The data: the root locale's line and character rules, the Thai dictionary (the only script of the
# game whose lines break by words), and the pool and indexes their bundles use.
dat="$(ls "$icu"/source/data/in/icudt*l.dat)"
name="$(basename "$dat" .dat)"
icupkg -l "$dat" | grep -E '^(brkitr/(root\.res|res_index\.res|char\.brk|line\.brk|thaidict\.dict)|pool\.res|res_index\.res)$' >"$out/data/list.txt"
rm -rf "$out/data/files"
mkdir -p "$out/data/files"
icupkg -x "$out/data/list.txt" -d "$out/data/files" "$dat"
rm -f "$out/data/$name.dat"
# root.res names every rule set and dictionary; the ones left out are never opened.
icupkg --ignore-deps -a "$out/data/list.txt" -s "$out/data/files" new "$out/data/$name.dat"
genccode -d "$out/data" "$out/data/$name.dat"
# The library looks for the data under the name without the endianness letter.
entry="$(echo "$name" | sed 's/[lb]$//')"
emcc -O2 -I"$icu/source/common" "-D${name}_dat=${entry}_dat" -c "$out/data/${name}_dat.c" -o "$out/data/${name}_dat.o"
rm -f "$out/libicudata.a"
emar rcs "$out/libicudata.a" "$out/data/${name}_dat.o"

cp "$out/libicuuc.a" "$out/libicudata.a" "$prefix/lib/"
rm -rf "$prefix/include/unicode"
cp -a "$icu/source/common/unicode" "$prefix/include/unicode"
