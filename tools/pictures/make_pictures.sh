#!/bin/sh
# Builds the picture program and redraws every picture of the game into data/, and the desktop
# menu's icons into packaging/icons/ (the icon theme's SIZExSIZE/apps/bantoro.png).
# Needs a C++ compiler and cairo (Debian: libcairo2-dev, fonts-dejavu-core).
set -e
here=$(cd "$(dirname "$0")" && pwd)
data="$here/../../data"
icons=$(cd "$here/../.." && pwd)/packaging/icons
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
${CXX:-c++} -std=c++17 -O2 -Wall -Wextra -o "$work/make_pictures" "$here/make_pictures.cpp" \
  $(pkg-config --cflags --libs cairo)
mkdir -p "$data/images"
for size in 16 32 48 64 128 256; do mkdir -p "$icons/${size}x$size/apps"; done
"$work/make_pictures" "$data" "$icons"
# The full-screen pictures re-encoded to be cheap to decode on the console, the same pixels.
python3 "$here/refilter_png.py" "$data"/*.png
