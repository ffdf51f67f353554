#!/bin/sh
# Builds the fuzz targets (clang libFuzzer, AddressSanitizer + UndefinedBehaviorSanitizer) in
# build-fuzz and runs each for FUZZ_SECONDS (default 60) under the CTest label fuzz.
# Not part of tools/test.sh: ./tools/fuzz.sh [extra ctest arguments]
set -eu
cd "$(dirname "$0")/.."
./tools/install-deps.sh --fuzz
CC=clang-14 CXX=clang++-14 cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRICKFALL_FUZZ=ON \
    -DBRICKFALL_TESTS=OFF -DBRICKFALL_BENCH=OFF -DBRICKFALL_FUZZ_SECONDS="${FUZZ_SECONDS:-60}"
cmake --build build-fuzz --target brickfall_fuzz -j"${FUZZ_JOBS:-8}"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
ctest --test-dir build-fuzz -L fuzz --output-on-failure "$@"
