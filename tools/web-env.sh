# Sourced by the web scripts: where the web toolchain's cache and the dependencies' prefix live, and
# the environment emscripten runs in. Kept out of the work tree so every checkout shares one build.
BRICKFALL_WEB_CACHE="${BRICKFALL_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/brickfall-web}"
BRICKFALL_WEB_PREFIX="$BRICKFALL_WEB_CACHE/prefix"
export BRICKFALL_WEB_CACHE BRICKFALL_WEB_PREFIX

# Debian's emscripten cache is read-only and lacks some system libraries: a writable copy, named
# by a configuration of our own.
EM_CONFIG="$BRICKFALL_WEB_CACHE/emscripten.config"
export EM_CONFIG
if [ ! -f "$EM_CONFIG" ]; then
    mkdir -p "$BRICKFALL_WEB_CACHE"
    if [ ! -d "$BRICKFALL_WEB_CACHE/emcache" ]; then
        cp -a /usr/share/emscripten/cache "$BRICKFALL_WEB_CACHE/emcache.tmp"
        mv "$BRICKFALL_WEB_CACHE/emcache.tmp" "$BRICKFALL_WEB_CACHE/emcache"
    fi
    sed -e 's/^FROZEN_CACHE = True.*/FROZEN_CACHE = False/' /usr/share/emscripten/.emscripten >"$EM_CONFIG.tmp"
    printf "\nCACHE = '%s'\n" "$BRICKFALL_WEB_CACHE/emcache" >>"$EM_CONFIG.tmp"
    mv "$EM_CONFIG.tmp" "$EM_CONFIG"
fi
# emscripten's own scripts need acorn from Debian's node modules when the node is not Debian's.
NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
export NODE_PATH
# Node 20's fetch makes emscripten's output take the browser's path to its wasm file.
BRICKFALL_NODE="node --no-experimental-fetch"
if ! node --no-experimental-fetch -e 0 2>/dev/null; then BRICKFALL_NODE="node"; fi
export BRICKFALL_NODE
