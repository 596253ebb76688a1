#!/usr/bin/env bash
# Rewrites tests/golden/screens.txt from the screens the game draws now, and writes each screen
# whose frame changed as a PNG into build/golden-changed/ for a person to look at before the new
# digests are committed.
#   tools/update_golden_screens.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
cmake --build "$build" --target bantoro_tests -j "$(nproc)"
out="$build/golden-changed"
rm -rf "$out"
mkdir -p "$out"
out=$(cd "$out" && pwd)
SDL_VIDEODRIVER=dummy BANTORO_GOLDEN_UPDATE="$out" \
  "$build/tests/bantoro_tests" --gtest_filter='Screens/GoldenScreenTest.*' | grep '^changed:' || true
echo "changed frames (if any) are in $out"
