#!/usr/bin/env bash
# Checks the Debian package that ./package.sh made:
#   tests/scripts/check_package.sh DEB            its control fields and files, its menu entry
#                                                 and AppStream file validated, lintian
#   tests/scripts/check_package.sh --install DEB  then installs it with apt-get, starts the game
#                                                 by its menu entry's Exec line in a real window
#                                                 under a private Xvfb, and removes it again
# lintian may report nothing above "info": the README lists why each remaining tag stays.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
install=0
if [ "${1:-}" = "--install" ]; then
  install=1
  shift
fi
deb=$(cd "$(dirname "${1:?the .deb to check}")" && pwd)/$(basename "$1")
work=$(mktemp -d "${TMPDIR:-/tmp}/bantoro-package.XXXXXX")
xvfb_pid=""
game_pid=""
installed=0
cleanup() {
  local status=$?
  [ -z "$game_pid" ] || kill "$game_pid" 2>/dev/null || true
  [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
  if [ "$installed" = 1 ]; then
    DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 purge -y -qq bantoro \
      >/dev/null 2>&1 || true
  fi
  rm -rf "$work"
  exit "$status"
}
trap cleanup EXIT
fail() { echo "package: $*" >&2; exit 1; }

[[ "$(basename "$deb")" =~ ^bantoro_[0-9][0-9.]*_amd64\.deb$ ]] || fail "named $(basename "$deb")"
dpkg-deb --info "$deb" >"$work/info"
for field in "Package: bantoro" "Architecture: amd64" "Section: games"; do
  grep -q "^ $field\$" "$work/info" || fail "no \"$field\" in: $(cat "$work/info")"
done
# The libraries' own packages, which dpkg-shlibdeps found in the executable.
depends=$(sed -n 's/^ Depends: //p' "$work/info")
for package in libsdl1.2debian libsdl-image1.2 libpng16-16 libc6; do
  [[ ", $depends," == *", $package "* ]] || fail "$package missing from Depends: $depends"
done
dpkg-deb --contents "$deb" | awk '{print $6}' | sed 's|^\./|/|' >"$work/contents"
for file in /usr/games/bantoro /usr/share/bantoro/board.png /usr/share/bantoro/help.txt \
  /usr/share/bantoro/icon.png /usr/share/bantoro/images/stone09-50x50.png \
  /usr/share/applications/bantoro.desktop /usr/share/metainfo/org.bantoro.bantoro.metainfo.xml \
  /usr/share/man/man6/bantoro.6.gz /usr/share/doc/bantoro/copyright \
  /usr/share/doc/bantoro/changelog.gz; do
  grep -qx "$file" "$work/contents" || fail "the package has no $file"
done
for size in 16 32 48 64 128 256; do
  grep -qx "/usr/share/icons/hicolor/${size}x$size/apps/bantoro.png" "$work/contents" ||
    fail "the package has no ${size}x$size icon"
done
if grep -q "/scr/\?$\|stdout.txt\|stderr.txt\|bantoro.cfg" "$work/contents"; then
  fail "the package holds a player's file: $(grep "/scr/\?$\|\.txt$\|\.cfg$" "$work/contents")"
fi
echo "package: $(basename "$deb"), Depends: $depends"

mkdir "$work/unpacked"
dpkg-deb --extract "$deb" "$work/unpacked"
desktop-file-validate "$work/unpacked/usr/share/applications/bantoro.desktop" ||
  fail "desktop-file-validate refused the menu entry"
appstreamcli validate --no-net --pedantic \
  "$work/unpacked/usr/share/metainfo/org.bantoro.bantoro.metainfo.xml" >"$work/appstream" 2>&1 ||
  fail "appstreamcli refused the AppStream file: $(cat "$work/appstream")"
exec_line=$(sed -n 's/^Exec=//p' "$work/unpacked/usr/share/applications/bantoro.desktop")
[ "$exec_line" = /usr/games/bantoro ] || fail "the menu entry runs \"$exec_line\""

# Everything lintian finds at "warning" or above fails; "info" tags are listed.
lintian --allow-root "$deb" >"$work/lintian" 2>&1 || true
if grep -E '^[EW]: ' "$work/lintian"; then fail "lintian found the tags above"; fi
lintian --allow-root -I "$deb" 2>/dev/null | sed 's/^/package: lintian /' || true

[ "$install" = 1 ] || { echo "package: checked"; exit 0; }

echo "package: installing with apt-get"
installed=1
DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y -qq "$deb" \
  >"$work/apt.log" 2>&1 || fail "apt-get install failed: $(tail -n 5 "$work/apt.log")"
[ -x /usr/games/bantoro ] || fail "no /usr/games/bantoro after the install"
entry=/usr/share/applications/bantoro.desktop
exec_line=$(sed -n 's/^Exec=//p' "$entry")

Xvfb -displayfd 3 -screen 0 640x480x16 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
  grep -q '^[0-9]' "$work/display" 2>/dev/null && break
  sleep 0.1
done
grep -q '^[0-9]' "$work/display" 2>/dev/null || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
display=$(head -n 1 "$work/display")
# A busy machine's Xvfb names its display a moment before it takes clients.
for _ in $(seq 100); do
  DISPLAY=":$display" xdotool getmouselocation >/dev/null 2>&1 && break
  sleep 0.1
done
DISPLAY=":$display" xdotool getmouselocation >/dev/null 2>&1 ||
  fail "Xvfb on :$display takes no clients: $(cat "$work/xvfb.log")"
mkdir -p "$work/home" "$work/start"
# The Exec line as the menu runs it, from a folder of no importance, with a home of its own.
(cd "$work/start" && exec env -i PATH=/usr/bin:/bin HOME="$work/home" DISPLAY=":$display" \
  $exec_line </dev/null >"$work/game.out" 2>&1) &
game_pid=$!
window=""
for _ in $(seq 150); do
  window=$(DISPLAY=":$display" xdotool search --name '^bantoro$' 2>/dev/null | head -n 1) || true
  [ -n "$window" ] && break
  kill -0 "$game_pid" 2>/dev/null || fail "the game ended: $(cat "$work/game.out")"
  sleep 0.1
done
[ -n "$window" ] || fail "no window named bantoro"
sleep 1
DISPLAY=":$display" python3 "$here/../e2e/x11_tool.py" grab "$window" "$work/window.png" ||
  fail "the window could not be grabbed"
[ -d "$work/home/.config/bantoro" ] && [ -d "$work/home/.local/state/bantoro" ] ||
  fail "the installed game made no XDG folders in its home"
if [ -n "${PACKAGE_KEEP_GRAB:-}" ]; then cp "$work/window.png" "$PACKAGE_KEEP_GRAB"; fi
kill "$game_pid"
wait "$game_pid" 2>/dev/null || true
game_pid=""
echo "package: installed, started from its menu entry's Exec line ($exec_line), a window showed"

DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 purge -y -qq bantoro \
  >"$work/apt.log" 2>&1 || fail "apt-get purge failed: $(tail -n 5 "$work/apt.log")"
installed=0
for path in /usr/games/bantoro /usr/share/bantoro "$entry" /usr/share/doc/bantoro; do
  [ ! -e "$path" ] || fail "$path is left after the removal"
done
echo "package: removed cleanly"
