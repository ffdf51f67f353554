#!/bin/sh
# Installs a Brickfall .deb into a fresh Debian chroot as a player would, runs it from PATH,
# checks the installed content, removes the package and lists what is left behind.
# Needs root. Make the chroot first, with the mirror of your choice:
#     debootstrap --variant=minbase bookworm DIR MIRROR
# Usage: tools/deb-smoke.sh brickfall_X_amd64.deb DIR
set -eu

deb=$1
root=$2
[ -f "$deb" ] || { echo "deb-smoke.sh: no package $deb" >&2; exit 2; }
[ -x "$root/usr/bin/apt-get" ] || { echo "deb-smoke.sh: $root is not a Debian chroot" >&2; exit 2; }

in_root() { chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root "$@"; }

mount -t proc proc "$root/proc"
mount -t devpts devpts "$root/dev/pts"
trap 'umount "$root/dev/pts" "$root/proc"' EXIT

# Everything on disk except apt's and dpkg's own bookkeeping, which any install changes.
snapshot() {
    in_root find / -xdev \( -path /proc -o -path /var/lib/apt -o -path /var/cache/apt -o -path /var/lib/dpkg \
        -o -path /var/log -o -path /tmp -o -path /root \) -prune -o -print | sort
}

in_root apt-get update -q >/dev/null
in_root id player >/dev/null 2>&1 || in_root useradd --create-home player
snapshot >"$root/tmp/before.txt"

cp "$deb" "$root/tmp/"
name=$(basename "$deb")
echo "== apt-get install ./$name"
in_root sh -c "cd /tmp && DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends ./$name" |
    grep -E "newly installed|^Setting up brickfall"

echo "== brickfall --version (from PATH: $(in_root sh -c 'command -v brickfall'))"
in_root brickfall --version

echo "== brickfall --check-content"
in_root env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy brickfall --check-content

echo "== the game in a window (dummy video) for 5 s, then quit: the player's preferences"
in_root su player -c 'cd && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout -s INT 5 brickfall' || true
in_root find /home/player -type f -path '*/.local/share/*'

echo "== apt-get purge brickfall && apt-get autoremove"
in_root sh -c "DEBIAN_FRONTEND=noninteractive apt-get purge -y -q brickfall && DEBIAN_FRONTEND=noninteractive apt-get autoremove --purge -y -q" |
    tail -n 1
snapshot >"$root/tmp/after.txt"

echo "== left behind (outside apt's bookkeeping)"
diff "$root/tmp/before.txt" "$root/tmp/after.txt" || true
