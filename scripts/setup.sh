#!/usr/bin/env bash
# Installs whatever Debian packages are missing, then configures (once) and builds into build/.
# Quick when nothing is missing and nothing changed.
# Extra packages (e.g. for the fuzzer) can be asked for as arguments; with
# --packages-only nothing is built.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev libgl-dev qt6-l10n-tools qt6-base-private-dev
  libgtest-dev googletest libbenchmark-dev libmuparser-dev
  fonts-liberation fonts-liberation2 fonts-comic-neue fonts-dejavu-core
  xvfb xauth
  # the package, its desktop files and the release check
  librsvg2-bin dpkg-dev file desktop-file-utils appstream qt6-qpa-plugins
  openbox xdotool imagemagick x11-utils
)
build=yes
for arg in "$@"; do
  if [ "$arg" = "--packages-only" ]; then build=no; else packages+=("$arg"); fi
done

missing=()
for p in "${packages[@]}"; do
  if [ "$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null)" != "install ok installed" ]; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
fi

[ "$build" = yes ] || exit 0
if [ ! -f build/build.ninja ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build build
