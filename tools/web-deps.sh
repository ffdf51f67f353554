#!/bin/sh
# Builds the libraries the web build links (SDL2 and its ttf, mixer and image libraries, freetype,
# harfbuzz, ogg, vorbis, zlib, ICU's common library and a small ICU data file) from Debian's source
# packages with emscripten, once, into $BRICKFALL_WEB_PREFIX. A library whose stamp is there is not
# built again. Installs emscripten, chromium and icu-devtools, and adds source entries to apt when
# Debian's sources are not listed yet.
set -eu
here="$(cd "$(dirname "$0")" && pwd)"
. "$here/web-env.sh"
jobs="${BRICKFALL_WEB_JOBS:-4}"

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

need=""
for p in emscripten chromium icu-devtools dpkg-dev python3-fonttools nodejs npm; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        need="$need $p"
    fi
done
# A node from elsewhere (not Debian's) already brings npm.
if command -v npm >/dev/null 2>&1; then need="$(echo "$need" | sed -e 's/ nodejs//' -e 's/ npm//')"; fi
if [ -n "$need" ]; then
    $SUDO apt-get update -q
    # shellcheck disable=SC2086
    $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $need
fi

# Source entries mirroring the binary ones the machine already uses.
if ! apt-get source --print-uris zlib >/dev/null 2>&1; then
    list=/etc/apt/sources.list.d/brickfall-src.sources
    sed -n -e 's/^Types: deb$/Types: deb-src/' -e p /etc/apt/sources.list.d/debian.sources | $SUDO tee "$list" >/dev/null
    $SUDO apt-get update -q
fi

src="$BRICKFALL_WEB_CACHE/src"
prefix="$BRICKFALL_WEB_PREFIX"
mkdir -p "$src" "$prefix/include" "$prefix/lib"

# Unpacks Debian's source of $1 into $src/$1 (without its Debian patches' build system changes).
fetch() {
    if [ ! -d "$src/$1" ]; then
        rm -rf "$src/$1.tmp"
        mkdir -p "$src/$1.tmp"
        (cd "$src/$1.tmp" && apt-get source -q --download-only "$1" >/dev/null &&
            dpkg-source -x --skip-patches ./*.dsc unpacked >/dev/null)
        mv "$src/$1.tmp/unpacked" "$src/$1"
        rm -rf "$src/$1.tmp"
    fi
}

built() { [ -f "$prefix/.stamp-$1" ]; }
done_() { touch "$prefix/.stamp-$1"; }

cmake_lib() {
    name="$1"
    shift
    emcmake cmake -S "$src/$name" -B "$src/$name/build-web" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
        -DBUILD_SHARED_LIBS=OFF "-DCMAKE_CROSSCOMPILING_EMULATOR=$(command -v node);--no-experimental-fetch" \
        "$@" >"$src/$name.log" 2>&1 || { tail -30 "$src/$name.log"; exit 1; }
    cmake --build "$src/$name/build-web" -j"$jobs" >>"$src/$name.log" 2>&1 || { tail -30 "$src/$name.log"; exit 1; }
    cmake --install "$src/$name/build-web" >>"$src/$name.log" 2>&1
}

if ! built zlib; then
    fetch zlib
    # Debian's tarball lacks a file zlib's CMake build wants; its configure works.
    (cd "$src/zlib" && emconfigure ./configure --static --prefix="$prefix" >"$src/zlib.log" 2>&1 &&
        emmake make -j"$jobs" install >>"$src/zlib.log" 2>&1) || { tail -30 "$src/zlib.log"; exit 1; }
    done_ zlib
fi

if ! built sdl2; then
    fetch libsdl2
    cmake_lib libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
    done_ sdl2
fi

if ! built ogg; then
    fetch libogg
    cmake_lib libogg -DINSTALL_DOCS=OFF
    done_ ogg
fi

if ! built vorbis; then
    fetch libvorbis
    cmake_lib libvorbis
    done_ vorbis
fi

if ! built freetype; then
    fetch freetype
    cmake_lib freetype -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON \
        -DFT_REQUIRE_ZLIB=ON
    done_ freetype
fi

if ! built harfbuzz; then
    fetch harfbuzz
    cmake_lib harfbuzz -DHB_HAVE_FREETYPE=ON -DHB_HAVE_GLIB=OFF -DHB_HAVE_ICU=OFF -DHB_HAVE_GOBJECT=OFF \
        -DHB_BUILD_SUBSET=OFF -DHB_BUILD_UTILS=OFF
    done_ harfbuzz
fi

if ! built sdl2-ttf; then
    fetch libsdl2-ttf
    cmake_lib libsdl2-ttf -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_DEPS_SHARED=OFF
    done_ sdl2-ttf
fi

if ! built sdl2-mixer; then
    fetch libsdl2-mixer
    cmake_lib libsdl2-mixer -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VORBIS=VORBISFILE \
        -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF \
        -DSDL2MIXER_WAVPACK=OFF -DSDL2MIXER_DEPS_SHARED=OFF
    done_ sdl2-mixer
fi

if ! built sdl2-image; then
    fetch libsdl2-image
    cmake_lib libsdl2-image -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_BACKEND_STB=ON \
        -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_AVIF=OFF \
        -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_DEPS_SHARED=OFF
    # stb reads the PNGs, yet the package file still asks for libpng.
    sed -i 's/^set(SDL2IMAGE_PNG   ON)/set(SDL2IMAGE_PNG   OFF)/' "$prefix/lib/cmake/SDL2_image/SDL2_imageConfig.cmake"
    done_ sdl2-image
fi

if ! built json; then
    # Header only: Debian's own headers serve every compiler.
    rm -rf "$prefix/include/nlohmann"
    cp -a /usr/include/nlohmann "$prefix/include/nlohmann"
    mkdir -p "$prefix/share/cmake"
    rm -rf "$prefix/share/cmake/nlohmann_json"
    cp -a /usr/share/cmake/nlohmann_json "$prefix/share/cmake/nlohmann_json"
    done_ json
fi

if ! built icu; then
    fetch icu
    "$here/web-icu.sh" "$src/icu" "$prefix" "$jobs"
    done_ icu
fi
# The browser test's driver; it downloads no browser and drives Debian's chromium.
if [ ! -d "$BRICKFALL_WEB_CACHE/npm/node_modules/puppeteer-core" ]; then
    mkdir -p "$BRICKFALL_WEB_CACHE/npm"
    (cd "$BRICKFALL_WEB_CACHE/npm" && npm install --no-audit --no-fund --silent puppeteer-core@25)
fi
echo "web-deps: the libraries are in $prefix"
