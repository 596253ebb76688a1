#!/usr/bin/env bash
# The console package, unpacked as a player would onto the card, started under qemu-arm with
# nothing but the C library beside it: the game must start, read its pictures, stay up with
# nothing on its standard error, and end with status 0 and no logs left on a SIGTERM. The
# launcher is checked for what it does before it starts the game.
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

# The launcher, with a stand-in for the ARM executable that says where and how it was started
# (the host cannot execute the ARM file itself without binfmt_misc).
launch=$work/launch-check
cp -a "$game" "$launch"
cat >"$launch/bantoro" <<'EOF'
#!/bin/sh
echo "folder=$(pwd)"
echo "libraries=$LD_LIBRARY_PATH"
EOF
chmod +x "$launch/bantoro"
report=$(cd / && "$launch/bantoro.gpe")
grep -qx "folder=$launch" <<<"$report" || fail "the launcher does not start the game in its folder: $report"
grep -q "^libraries=$launch/lib" <<<"$report" || fail "the launcher does not put lib/ first: $report"

# The game itself, in its folder, as the launcher starts it.
cd "$game"
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy LD_LIBRARY_PATH=$game/lib \
  qemu-arm -cpu arm926 -L "$root" -strace -D "$work/syscalls.log" ./bantoro \
  >"$work/terminal-out.txt" 2>"$work/terminal-err.txt" &
pid=$!
sleep "$ALIVE_SECONDS"
kill -0 "$pid" 2>/dev/null || { wait "$pid" || true; cat "$work/terminal-err.txt" stderr.txt >&2 2>/dev/null || true; fail "the game ended by itself within $ALIVE_SECONDS s"; }
[ -s stderr.txt ] && fail "the game wrote to its standard error: $(head -c 300 stderr.txt)"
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
echo "smoke: the package started under qemu-arm, ran $ALIVE_SECONDS s and ended with status 0"
