#!/bin/sh
# Builds Brickfall (optimised) and starts the game; arguments go to the game.
set -eu
cd "$(dirname "$0")/.."
./tools/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)"
exec ./build/brickfall "$@"
