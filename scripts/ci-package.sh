#!/usr/bin/env bash
# Builds the Debian package, installs it on this machine, runs the installed game from
# its installed path (no build tree, no RUSHLANE_ASSETS) and removes it again. Also
# checks that an install into any folder runs from there (the tree can move).
# Needs root (or sudo) to install the package.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_RELEASE:-build/release}

make package >/dev/null
deb=$(ls -1 "$build"/rushlane_*.deb | head -n 1)
echo "ci-package: built $deb"
dpkg-deb --field "$deb" Depends

sudo=()
if [[ $(id -u) -ne 0 ]]; then
  command -v sudo >/dev/null || { echo "ci-package: need root or sudo to install the package" >&2; exit 1; }
  sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive

scratch=$(mktemp -d)
cleanup() {
  "${sudo[@]}" apt-get remove -y -qq rushlane >/dev/null 2>&1 || true
  rm -rf "$scratch"
}
trap cleanup EXIT

# The game from the place it was put, with nothing from the build tree to lean on.
check_installed() {
  local bin=$1
  (
    cd "$scratch"
    unset RUSHLANE_ASSETS
    export RUSHLANE_DATA_DIR="$scratch/data"
    "$bin" --version | grep -q '^rushlane [0-9]'
    out=$("$bin" sim --seconds 3 --seed 2 --driver autopilot 2>"$scratch/sim.log") ||
      { cat "$scratch/sim.log" >&2; echo "ci-package: $bin sim failed" >&2; exit 1; }
    grep -q '"distance_km":0\.[0-9]*[1-9]' <<<"$out" ||
      { echo "ci-package: $bin sim did not drive: $out" >&2; exit 1; }
    echo "ci-package: $bin sim: $out"
  )
}

# A moved install: cmake --install into a scratch prefix.
cmake --install "$build" --prefix "$scratch/moved" >/dev/null
check_installed "$scratch/moved/bin/rushlane"

"${sudo[@]}" apt-get install -y -qq --no-install-recommends "$(realpath "$deb")" >/dev/null
for f in /usr/bin/rushlane /usr/share/applications/com.rushlane.game.desktop \
         /usr/share/metainfo/com.rushlane.game.metainfo.xml /usr/share/man/man6/rushlane.6 \
         /usr/share/icons/hicolor/256x256/apps/com.rushlane.game.png /usr/share/rushlane/appConfig.json; do
  [[ -e $f ]] || { echo "ci-package: the package did not install $f" >&2; exit 1; }
done
desktop-file-validate /usr/share/applications/com.rushlane.game.desktop
appstreamcli validate --no-net --pedantic /usr/share/metainfo/com.rushlane.game.metainfo.xml >/dev/null ||
  appstreamcli validate --no-net /usr/share/metainfo/com.rushlane.game.metainfo.xml
check_installed /usr/bin/rushlane

"${sudo[@]}" apt-get remove -y -qq rushlane >/dev/null
if [[ -e /usr/bin/rushlane || -e /usr/share/rushlane ]]; then
  echo "ci-package: removing the package left files behind" >&2
  exit 1
fi
echo "ci-package: the package installs, runs and removes cleanly"
