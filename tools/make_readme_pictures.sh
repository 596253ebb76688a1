#!/usr/bin/env bash
# Takes the README's pictures of the game screen with the game's own screenshots, from the real
# game under Xvfb: docs/board.png after the computer's reply, and docs/ending.png when South then
# resigns. Awari with 8 seeds a pit against the computer at level 1 (the game's search has no
# random seed, so the same keys give the same game): South plays the columns of SOUTH_MOVES, each
# answered by the computer.
#   tools/make_readme_pictures.sh [BUILD_DIR]
# Needs what the end-to-end tests need (Xvfb, xdotool, python3) and a built game.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$here/build}" && pwd)
# South's columns, 0 at the left. They fill North's row up to a pit of tens and leave South a
# few small pits, so the picture shows counts of every kind.
SOUTH_MOVES=(${SOUTH_MOVES:-5 0 5 3 4 1 4})
source "$here/tests/e2e/lib.sh" "$build/bantoro" "$build" "$here"

install_run_folder
start_xvfb
start_game
log "Awari, 8 seeds a pit, against the computer at level 1"
menu_select stones
send_keys Right Right Right Right
back_to_game

column=0
for move in "${SOUTH_MOVES[@]}"; do
  keys=()
  while [ "$column" -lt "$move" ]; do keys+=(Right); column=$((column + 1)); done
  while [ "$column" -gt "$move" ]; do keys+=(Left); column=$((column - 1)); done
  [ ${#keys[@]} -eq 0 ] || move_cursor south "${keys[@]}"
  send_keys Return
  wait_screen 10 board --side North --line2 cpu
  wait_screen 15 board --side South --line2 none
  grab "$E2E_TMP/reply.png"
  log "after South's column $move and the reply: $("$PYTHON" "$E2E_HERE/board_read.py" \
    "$E2E_TMP/reply.png" counts)"
done
take_screenshot board
cp "$SHOT" "$here/docs/board.png"
log "docs/board.png: $("$PYTHON" "$E2E_HERE/board_read.py" "$SHOT" counts)"

open_menu
menu_select resign
send_keys Return
wait_screen 10 board --line2 over
take_screenshot ending
cp "$SHOT" "$here/docs/ending.png"
log "docs/ending.png: $("$PYTHON" "$E2E_HERE/board_read.py" "$SHOT" counts)"
open_menu
exit_from_menu
