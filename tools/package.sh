#!/bin/sh
# Builds the game as players get it, makes the .deb (build-pkg/brickfall_<version>_<arch>.deb) and
# runs the desktop entry and AppStream validators on what it installs.
# To try the .deb on a clean system afterwards: tools/deb-smoke.sh (as root).
set -eu
cd "$(dirname "$0")/.."
./tools/install-deps.sh package
cmake -S . -B build-pkg -DCMAKE_BUILD_TYPE=Release -DBRICKFALL_TESTS=OFF -DBRICKFALL_BENCH=OFF
cmake --build build-pkg -j"$(nproc)"
(cd build-pkg && cpack -G DEB)
echo "== desktop-file-validate"
desktop-file-validate build-pkg/packaging/brickfall.desktop && echo "brickfall.desktop: valid"
echo "== appstreamcli validate --no-net"
# Offline: the screenshots' web folder is checked by whoever publishes it.
appstreamcli validate --no-net build-pkg/packaging/*.metainfo.xml
echo "== appstreamcli validate-tree --no-net (the metadata with the entry and icons it names)"
rm -rf build-pkg/stage
DESTDIR="$PWD/build-pkg/stage" cmake --install build-pkg --prefix /usr >/dev/null
appstreamcli validate-tree --no-net build-pkg/stage
