#!/bin/sh
# Builds Brickfall with AddressSanitizer and UndefinedBehaviorSanitizer and runs the tests
# (everything but the long soaks, which run with: cmake --build build-test --target brickfall_soak
# && ctest --test-dir build-test -L soak).
set -eu
cd "$(dirname "$0")/.."
./tools/install-deps.sh
# The benchmarks are not run here, so not built either; the soaks are built on demand.
# Ninja starts the next library's files while the last one links; a folder made with another
# generator keeps it (CMake refuses to switch). Batched (unity) compiling takes a third of the time.
generator=""
if [ ! -f build-test/CMakeCache.txt ] && command -v ninja >/dev/null 2>&1; then
    generator="-G Ninja"
fi
# shellcheck disable=SC2086
cmake -S . -B build-test $generator -DCMAKE_BUILD_TYPE=Debug -DBRICKFALL_SANITIZE=ON -DBRICKFALL_BENCH=OFF \
    -DBRICKFALL_UNITY=ON
cmake --build build-test -j"$(nproc)"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
ctest --test-dir build-test -LE soak --output-on-failure -j"$(nproc)" --timeout 900
