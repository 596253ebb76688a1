#!/usr/bin/env bash
# Builds the Debian package of the desktop game, build-package/bantoro_<version>_amd64.deb, with
# CPack from the same install rules as `cmake --install` (packaging/packaging.cmake): the game in
# /usr/games (Debian's folder of games), its data in /usr/share/bantoro, the menu entry, icons, AppStream file and manual page.
# Its dependencies are computed from the executable by dpkg-shlibdeps. Install it with
#   sudo apt-get install ./build-package/bantoro_<version>_amd64.deb
set -euo pipefail
cd "$(dirname "$0")"
source ./play.sh

# The game's build, dpkg-shlibdeps (dpkg-dev) and file, which CPack uses to find the executables.
install_missing_packages "${GAME_PACKAGES[@]}" dpkg-dev file
out=build-package
# Debian's own compiler and linker flags, every hardening feature on.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S . -B "$out" -DCMAKE_BUILD_TYPE=Release -DBANTORO_TESTS=OFF -DBANTORO_BENCH=OFF \
  -DBANTORO_GAMES_FOLDER=ON \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >/dev/null
cmake --build "$out" -j "$(nproc)" --target bantoro
rm -f "$out"/bantoro_*.deb
(cd "$out" && cpack -G DEB >cpack.log 2>&1) || { cat "$out/cpack.log" >&2; exit 1; }
ls "$PWD/$out"/bantoro_*_amd64.deb
