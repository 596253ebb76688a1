#!/usr/bin/env bash
# Builds bantoro on a Debian machine and starts it in its run folder (build/run).
#   ./play.sh              install what is missing, build the game, install the run folder, play
#   ./play.sh --no-start   the same without starting the game (used by ./test.sh)
# Installing over the run folder replaces the game's own files and keeps the player's: the
# settings (bantoro.cfg), the screenshots (scr/) and the logs. To play again without building:
#   cd build/run && ./bantoro
set -euo pipefail

GAME_PACKAGES=(g++ cmake make pkg-config libsdl1.2-dev libsdl-image1.2-dev libpng-dev)

# Installs the Debian packages among "$@" that are not installed yet (sudo when not root).
install_missing_packages() {
  local missing=()
  for package in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$package")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
}

# Sourced (by ./test.sh) for install_missing_packages only.
if [ "${BASH_SOURCE[0]}" != "$0" ]; then
  return 0
fi

cd "$(dirname "$0")"
start=1
[ "${1:-}" = "--no-start" ] && start=0

install_missing_packages "${GAME_PACKAGES[@]}"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
# The game alone and its endgame tables (a few seconds' work, then kept), so that its window
# does not wait for the tests and the benchmarks: ./test.sh builds those in the same folder.
cmake --build build -j "$(nproc)" --target bantoro endgame_tables
cmake --install build --prefix build/run --component run_folder >/dev/null

if [ "$start" -eq 1 ]; then
  cd build/run
  exec ./bantoro
fi
