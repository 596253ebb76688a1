#!/usr/bin/env bash
# The console package, unpacked as a player would onto the card, started under qemu-arm with
# nothing but the C library beside it: the game must start, read its pictures, stay up with
# nothing on its standard error, and end with status 0 and no logs left on a SIGTERM. The
# launcher is checked for how it starts the game and brings the console's menu back after it.
#   tests/console/smoke_package.sh PACKAGE.zip SYSROOT
set -euo pipefail
package=$(realpath "${1:?usage: smoke_package.sh PACKAGE.zip SYSROOT}")
sysroot=$(realpath "${2:?usage: smoke_package.sh PACKAGE.zip SYSROOT}")
ALIVE_SECONDS=6

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "smoke: $*" >&2; exit 1; }

(cd "$work" && unzip -q "$package")
game=$work/bantoro
for file in bantoro bantoro.gpe help.txt splash.png board.png help.png background.png \
            images/up-12x12.png images/down-12x12.png images/stone09-50x50.png \
            images/tens09-50x50.png endgame_awari.bin endgame_bantoro.bin; do
  [ -e "$game/$file" ] || fail "the package lacks $file"
done
[ -d "$game/scr" ] || fail "the package lacks scr/"
[ -z "$(ls -A "$game/scr")" ] || fail "scr/ in the package is not empty"
[ -x "$game/bantoro.gpe" ] || fail "bantoro.gpe is not executable"

# A system root holding the C library alone: every other library must come from the package.
root=$work/c-library-root
mkdir -p "$root/lib"
cp -a "$sysroot/lib/ld-linux"*.so.* "$root/lib/"
triplet_dir=$(find "$sysroot/lib" -maxdepth 1 -type d -name 'arm*-linux-gnueabi*' | head -n 1)
mkdir -p "$root/lib/$(basename "$triplet_dir")"
for name in ld-linux.so.3 ld-linux-armhf.so.3 libc.so.6 libm.so.6 libpthread.so.0 libdl.so.2 \
            librt.so.1 libresolv.so.2; do
  [ -e "$triplet_dir/$name" ] && cp -aL "$triplet_dir/$name" "$root/lib/$(basename "$triplet_dir")/"
done

# The launcher, with stand-ins for the ARM executable and for the console's menu (the host
# cannot execute the ARM file itself without binfmt_misc). Whatever way the game ends, the menu
# must start once, in its own folder, without the game's libraries or the launcher's word to
# the game; the game must start in its folder, with lib/ first and that word.
launch=$work/launch-check
cp -a "$game" "$launch"
menu_folder=$work/console-system
mkdir -p "$menu_folder"
cat >"$menu_folder/menu" <<'EOF'
#!/bin/sh
echo "menu folder=$(pwd) libraries=${LD_LIBRARY_PATH:-} word=${BANTORO_MENU_FROM_LAUNCHER:-}" >>"$MARKS/menu"
EOF
chmod +x "$menu_folder/menu"
# How the stand-in game ends: the case's name, then the shell lines that end it.
LAUNCH_CASES=(
  'ends by itself|exit 0'
  'ends with an error|exit 1'
  'crashes|kill -SEGV $$'
  'is killed|kill -KILL $$'
  'outlives a signal to the launcher|while [ ! -e "$MARKS/end" ]; do sleep 0.1; done'
)
for launch_case in "${LAUNCH_CASES[@]}"; do
  name=${launch_case%%|*}
  marks=$work/marks
  rm -rf "$marks"
  mkdir -p "$marks"
  {
    echo '#!/bin/sh'
    echo 'echo "folder=$(pwd)" >"$MARKS/game"'
    echo 'echo "libraries=$LD_LIBRARY_PATH" >>"$MARKS/game"'
    echo 'echo "word=${BANTORO_MENU_FROM_LAUNCHER:-}" >>"$MARKS/game"'
    echo "${launch_case#*|}"
  } >"$launch/bantoro"
  chmod +x "$launch/bantoro"
  (cd / && MARKS=$marks BANTORO_CONSOLE_MENU=$menu_folder/menu exec "$launch/bantoro.gpe" \
     2>"$marks/launcher-err.txt") &
  launcher=$!
  if [ "$name" = "outlives a signal to the launcher" ]; then
    for _ in $(seq 50); do [ -s "$marks/game" ] && break; sleep 0.1; done
    kill -TERM "$launcher"
    sleep 0.5
    [ -e "$marks/menu" ] && fail "when the game $name, the menu started before the game ended"
    touch "$marks/end"
  fi
  status=0
  wait "$launcher" || status=$?
  [ "$status" -eq 0 ] || fail "when the game $name, the launcher ended with status $status"
  report=$(cat "$marks/game" 2>/dev/null || true)
  grep -qx "folder=$launch" <<<"$report" || fail "the launcher does not start the game in its folder: $report"
  grep -q "^libraries=$launch/lib" <<<"$report" || fail "the launcher does not put lib/ first: $report"
  grep -qx "word=1" <<<"$report" || fail "the launcher does not tell the game it starts the menu: $report"
  [ -s "$marks/menu" ] || fail "when the game $name, the launcher does not start the console's menu"
  [ "$(wc -l <"$marks/menu")" -eq 1 ] || fail "when the game $name, the menu started more than once"
  grep -qx "menu folder=$menu_folder libraries= word=" "$marks/menu" ||
    fail "when the game $name, the menu started as: $(cat "$marks/menu")"
done
# With no menu on the machine, the launcher ends with the game's status.
printf '#!/bin/sh\nexit 3\n' >"$launch/bantoro"
status=0
(cd / && BANTORO_CONSOLE_MENU=$work/no-menu "$launch/bantoro.gpe") || status=$?
[ "$status" -eq 3 ] || fail "with no menu, the launcher ended with status $status, not the game's 3"

# The game itself, in its folder, as the launcher starts it.
cd "$game"
# The sound through the package's own SDL, whose disk driver writes what the game mixes to a file.
audio=$work/audio.raw
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$audio SDL_DISKAUDIODELAY=20 \
  LD_LIBRARY_PATH=$game/lib \
  qemu-arm -cpu arm926 -L "$root" -strace -D "$work/syscalls.log" ./bantoro \
  >"$work/terminal-out.txt" 2>"$work/terminal-err.txt" &
pid=$!
sleep "$ALIVE_SECONDS"
kill -0 "$pid" 2>/dev/null || { wait "$pid" || true; cat "$work/terminal-err.txt" stderr.txt >&2 2>/dev/null || true; fail "the game ended by itself within $ALIVE_SECONDS s"; }
# SDL's disk driver says on standard error that it writes a file; the game itself says nothing.
if [ -e stderr.txt ]; then
  grep -v -e "WARNING: You are using the SDL disk writer audio driver!" -e "Writing to file" \
    stderr.txt >"$work/stderr-rest.txt" || true
  [ -s "$work/stderr-rest.txt" ] && fail "the game wrote to its standard error: $(head -c 300 "$work/stderr-rest.txt")"
  rm -f stderr.txt
fi
[ -s "$audio" ] || fail "the package's SDL wrote no sound through its disk driver"
kill -TERM "$pid"
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || fail "a SIGTERM ended the game with status $status, not 0"
[ -s "$work/terminal-err.txt" ] && fail "standard error on the terminal: $(head -c 300 "$work/terminal-err.txt")"
for log in stdout.txt stderr.txt; do
  [ -e "$log" ] && fail "$log was left behind"
done
for picture in splash.png background.png; do
  grep -q "open.*\"./$picture\"" "$work/syscalls.log" || fail "the game never opened $picture"
done
echo "smoke: the package started under qemu-arm, ran $ALIVE_SECONDS s and ended with status 0;" \
  "its sound device wrote $(stat -c %s "$audio") bytes through SDL's disk driver"
