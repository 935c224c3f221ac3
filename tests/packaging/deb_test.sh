#!/usr/bin/env bash
# The Debian package as a player gets it: cpack over the built tree, unpacked into a scratch root,
# checked by lintian and appstream, and played from there with the source tree's assets hidden.
# Usage: deb_test.sh BUILD_DIR SOURCE_DIR WORK_DIR
set -euo pipefail
build=$1 source=$2 work=$3

# Hiding the source assets takes a mount namespace of our own, which needs root (CI runs as root).
if [ "$(id -u)" -ne 0 ]; then
  echo "deb test: needs root, to mount an empty folder over $source/assets in a private namespace" >&2
  exit 1
fi

rm -rf "$work"
mkdir -p "$work"
cpack --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" || { cat "$work/cpack.log"; exit 1; }
deb=$(echo "$work"/mergeup_*.deb)
[ -f "$deb" ] || { echo "deb test: cpack made no package" >&2; cat "$work/cpack.log"; exit 1; }
dpkg-deb --info "$deb"
dpkg -x "$deb" "$work/root"

echo "== lintian (warnings are listed, errors fail)"
lintian --fail-on error --tag-display-limit 0 "$deb"
echo "== appstream over the installed tree"
appstreamcli validate-tree --no-net "$work/root"

# The same headless run from the build tree (reading the source assets) and, below, from the package.
run=(--headless --frames 120 --seed 7 --now 1800000000)
"$build/mergeup" "${run[@]}" --data-dir "$work/data-build" --screenshot "$work/build.png"

unshare --mount --propagation private bash -euo pipefail -c '
  build=$1 source=$2 work=$3; shift 3
  mount -t tmpfs -o size=1m,mode=755 mergeup-hidden "$source/assets"
  game=$work/root/usr/games/mergeup
  # The hiding itself works: the build tree'"'"'s binary finds no assets now.
  if "$build/mergeup" "$@" --data-dir "$work/data-hidden" 2>/dev/null; then
    echo "deb test: the source assets are still visible" >&2; exit 1
  fi
  "$game" --version
  "$game" --version | grep -Eq "^mergeup [0-9]+\.[0-9]+\.[0-9]+ \(commit [^ ]+\)$"
  "$game" "$@" --data-dir "$work/data-installed" --screenshot "$work/installed.png"
  # --assets still wins over the installed folder.
  if "$game" "$@" --data-dir "$work/data-named" --assets "$work/no-such-folder" 2>"$work/named.err"; then
    echo "deb test: --assets was not used" >&2; exit 1
  fi
  grep -q "^mergeup: .*$work/no-such-folder/" "$work/named.err"
' deb-test "$build" "$source" "$work" "${run[@]}"

cmp "$work/build.png" "$work/installed.png" || { echo "deb test: the installed game draws differently" >&2; exit 1; }
echo "deb test: $(basename "$deb") installs, passes lintian and plays from its own assets"
