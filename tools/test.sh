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
# The test program compiles as one batch on two cores, the least work; with more cores, a batch
# for every two of them finishes sooner (15 cores: 47 s instead of 136 s). BRICKFALL_TEST_BATCHES
# in the environment overrides it.
jobs=$(nproc)
test_batches=${BRICKFALL_TEST_BATCHES:-$((jobs / 2))}
[ "$test_batches" -ge 1 ] || test_batches=1
# shellcheck disable=SC2086
cmake -S . -B build-test $generator -DCMAKE_BUILD_TYPE=Debug -DBRICKFALL_SANITIZE=ON -DBRICKFALL_BENCH=OFF \
    -DBRICKFALL_UNITY=ON -DBRICKFALL_TEST_BATCHES="$test_batches"
cmake --build build-test -j"$jobs"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
ctest --test-dir build-test -LE soak --output-on-failure -j"$jobs" --timeout 900
