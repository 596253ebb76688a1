#!/bin/sh
# Builds the sound writer and writes the game's sounds, as the game makes them at start-up, as WAV
# files into FOLDER (default: build/sounds) to listen to them.
set -e
here=$(cd "$(dirname "$0")" && pwd)
out=${1:-$here/../../build/sounds}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"
${CXX:-c++} -std=c++17 -O2 -Wall -Wextra -I "$here/../.." -o "$work/write_sounds" \
  "$here/write_sounds.cpp" "$here/../../sound/sounds.cpp"
"$work/write_sounds" "$out"
