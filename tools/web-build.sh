#!/bin/sh
# Builds the web version into build-web/ (the page, brickfall.js and .wasm, the data packages,
# manifest, service worker, icons) and the same sources for node into build-web-node/. The first
# run installs emscripten, chromium and icu-devtools and builds the libraries from Debian's source
# packages into a cached prefix (tools/web-deps.sh); later runs only build the game.
# Serve it with tools/web-serve.sh.
set -eu
cd "$(dirname "$0")/.."
root="$(pwd)"
jobs="${BRICKFALL_WEB_JOBS:-4}"
./tools/install-deps.sh
./tools/web-deps.sh
. ./tools/web-env.sh

# The resources (fonts, art, sounds) are made by the desktop's own pipelines, on the host; its game
# records the replays the node build plays back (ctest --test-dir build-web-node -L web).
cmake -S . -B build-web-res -G Ninja -DCMAKE_BUILD_TYPE=Release -DBRICKFALL_TESTS=OFF -DBRICKFALL_BENCH=OFF >/dev/null
cmake --build build-web-res -j"$jobs"

for target in browser node; do
    dir=build-web
    [ "$target" = node ] && dir=build-web-node
    emcmake cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBRICKFALL_WEB_TARGET="$target" \
        -DCMAKE_PREFIX_PATH="$BRICKFALL_WEB_PREFIX" -DCMAKE_FIND_ROOT_PATH="$BRICKFALL_WEB_PREFIX" \
        -DBRICKFALL_WEB_RESOURCES="$root/build-web-res/resources" >/dev/null
    cmake --build "$dir" -j"$jobs"
done
# Said done only when what it names is there.
for built in build-web/index.html build-web/brickfall.js build-web/brickfall.wasm build-web/sw.js \
    build-web/manifest.webmanifest build-web-node/brickfall.js; do
    [ -s "$built" ] || { echo "web-build: $built was not made" >&2; exit 1; }
done
echo "web-build: the page is in build-web/ (tools/web-serve.sh serves it); node: build-web-node/brickfall.js"
