#!/bin/sh
# Builds Brickfall as players get it (optimised, no development log or overlay) and starts the
# game; arguments go to the game.
set -eu
cd "$(dirname "$0")/.."
./tools/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DBRICKFALL_TESTS=OFF
cmake --build build -j"$(nproc)"
exec ./build/brickfall "$@"
