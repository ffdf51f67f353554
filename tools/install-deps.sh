#!/bin/sh
# Installs every Debian package that building, testing and running Brickfall needs; with the
# argument "package", also what making and checking the .deb needs (tools/package.sh).
# Skips what is already there; uses sudo when not run as root.
# With --plot: only the plotting tool of tools/difficulty_report.py (not needed to build or test).
# With --fuzz, also the compiler and runtime of the fuzz targets (tools/fuzz.sh).
set -eu

PACKAGES="
build-essential
cmake
ninja-build
lld
pkg-config
libsdl2-dev
libsdl2-ttf-dev
libsdl2-mixer-dev
libsdl2-image-dev
libbox2d-dev
nlohmann-json3-dev
libgtest-dev
libgmock-dev
libbenchmark-dev
libicu-dev
fonts-noto-core
fonts-noto-cjk
librsvg2-bin
desktop-file-utils
appstream
python3
vorbis-tools
libvorbis-dev
xvfb
xauth
xdotool
"
if [ "${1:-}" = "package" ]; then
    # dpkg-shlibdeps computes the library dependencies; debootstrap makes the clean test system.
    PACKAGES="$PACKAGES dpkg-dev debootstrap"
elif [ "${1:-}" = "--plot" ]; then
    PACKAGES="gnuplot-nox"
elif [ "${1:-}" = "--fuzz" ]; then
    PACKAGES="$PACKAGES clang-14 libclang-rt-14-dev"
fi

missing=""
for p in $PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done

if [ -z "$missing" ]; then
    exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
    SUDO=""
elif command -v sudo >/dev/null 2>&1; then
    SUDO="sudo"
else
    # A fresh Debian has no sudo: say what to do rather than fail on "sudo: not found".
    echo "install-deps.sh: missing packages:$missing; run this script as root, or install sudo" >&2
    exit 1
fi

echo "installing:$missing"
$SUDO apt-get update -q
# Set through env: sudo's env_reset would drop a variable set before the sudo word.
# shellcheck disable=SC2086
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $missing
