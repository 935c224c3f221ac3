#!/usr/bin/env bash
# What a player's desktop install downloads on a fresh Debian 12, summed from apt's own download sizes
# in a minimal bookworm made by debootstrap: (a) the packages `make play` installs
# (`scripts/install-deps play`), (b) the runtime dependencies of the game's Debian package.
# Needs root and Debian's mirror. Usage: bench/install_size.sh DEB [SCRATCH_DIR]
set -euo pipefail
[ "$(id -u)" -eq 0 ] || { echo "install_size: needs root (debootstrap, chroot)" >&2; exit 1; }
deb=$(realpath "$1")
scratch=${2:-/tmp/mergeup-install-size}
root=$scratch/root
mkdir -p "$scratch"
if [ ! -x "$root/usr/bin/apt-get" ]; then
  debootstrap --variant=minbase bookworm "$root" http://deb.debian.org/debian >"$scratch/debootstrap.log"
fi
cp /etc/resolv.conf "$root/etc/resolv.conf"
chroot "$root" apt-get update -q >/dev/null
cp "$deb" "$root/tmp/"

# The MB and count of packages apt would fetch for these install arguments, after a label.
download() {
  local label=$1
  shift
  chroot "$root" apt-get install --print-uris -y -q "$@" |
    awk -v label="$label" '$1 ~ /^.http/ { sum += $3; n++ } END { printf "%7.1f MB %4d packages  %s\n", sum / 1e6, n, label }'
}

mapfile -t play < <("$(dirname "$0")/../scripts/install-deps" --list play)
deb_in_root=/tmp/$(basename "$deb")
echo "(a) make play's packages, without recommends as scripts/install-deps installs them:"
download "scripts/install-deps play" --no-install-recommends "${play[@]}"
echo "(b) the runtime dependencies of $(basename "$deb") ($(du -k "$deb" | cut -f1) kB itself):"
download "apt-get install --no-install-recommends" --no-install-recommends "$deb_in_root"
download "apt-get install (with recommends, apt's default)" "$deb_in_root"
