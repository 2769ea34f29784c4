#!/usr/bin/env bash
# Sets up and builds what is needed, then runs every test through CTest twice:
# in build/ (the ordinary build, from scripts/setup.sh) and in build-asan/,
# where every library and test program is built with AddressSanitizer (leak
# checks on) and UndefinedBehaviorSanitizer, and any report fails its test.
# Each folder is configured once, then built incrementally.
# Widget tests run on Qt's offscreen platform, so no display is needed.
# Arguments go to both ctest runs (e.g. -R shell); without arguments the
# release check (scripts/release-check.sh) runs last.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
if [ ! -f build-asan/build.ninja ]; then
  cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DZENTARI_SANITIZE=ON -DZENTARI_BENCH=OFF
fi
cmake --build build-asan
export QT_QPA_PLATFORM=offscreen
status=0
echo "== Tests of the ordinary build (build/)"
ctest --test-dir build --output-on-failure -j2 "$@" || status=$?
echo "== Tests under AddressSanitizer and UndefinedBehaviorSanitizer (build-asan/)"
ctest --test-dir build-asan --output-on-failure -j2 "$@" || status=$?
if [ $# -eq 0 ]; then
  echo "== Release check: the Debian package on real X11 (build-release/)"
  scripts/release-check.sh || status=$?
fi
exit "$status"
