#!/usr/bin/env bash
# A second ./play.sh --no-start installs over build/run and keeps what the player made there:
# the saved settings, a screenshot and a log; the game's own files are put back as shipped.
# The player's own files in build/run are set aside during the check and put back after it.
set -euo pipefail
cd "$(dirname "$0")/../.."
run=build/run
[ -x "$run/bantoro" ] || { echo "keep: run ./play.sh --no-start first" >&2; exit 1; }

aside=$(mktemp -d)
number=0
while [ -e "$run/scr/screenshot_$number.png" ]; do number=$((number + 1)); done
screenshot=$run/scr/screenshot_$number.png
restore() {
  rm -f "$screenshot"
  for name in bantoro.cfg stderr.txt; do
    rm -f "$run/$name"
    [ -e "$aside/$name" ] && mv "$aside/$name" "$run/$name"
  done
  rm -rf "$aside"
}
trap restore EXIT
for name in bantoro.cfg stderr.txt; do
  [ -e "$run/$name" ] && mv "$run/$name" "$aside/$name"
done

printf 'bantoro_game_mode=1\nbantoro_game_rules=0\nbantoro_level=7\nbantoro_init_stones=6\n' \
  >"$run/bantoro.cfg"
cp data/board.png "$screenshot"
echo "a line the game logged" >"$run/stderr.txt"
echo "a player's edit" >>"$run/help.txt"
cp "$run/bantoro.cfg" "$aside/expected.cfg"

./play.sh --no-start >/dev/null

fail() { echo "keep: $*" >&2; exit 1; }
cmp -s "$run/bantoro.cfg" "$aside/expected.cfg" || fail "bantoro.cfg was not kept"
cmp -s "$screenshot" data/board.png || fail "$screenshot was not kept"
grep -q "a line the game logged" "$run/stderr.txt" || fail "stderr.txt was not kept"
cmp -s "$run/help.txt" data/help.txt || fail "help.txt was not put back as shipped"
echo "keep: a second ./play.sh kept bantoro.cfg, $(basename "$screenshot") and stderr.txt"
