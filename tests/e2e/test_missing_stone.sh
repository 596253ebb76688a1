#!/usr/bin/env bash
# A stone picture missing from the run folder ends the game with status 1 as soon as the board
# is first drawn (after "Back to game"), naming the file in stderr.txt; the menu before it works.
source "$(dirname "$0")/lib.sh"

install_run_folder
rm "$RUN_DIR/images/stone05-50x50.png"
start_xvfb
start_game
menu_select back
send_keys Return
wait_game_end 10
[ "$GAME_STATUS" = 1 ] || fail "with stone05 missing the game ended with status $GAME_STATUS"
[ "$(cat "$RUN_DIR/stderr.txt")" = "unable to load ./images/stone05-50x50.png" ] ||
  fail "stderr.txt holds: $(cat "$RUN_DIR/stderr.txt")"
[ ! -e "$RUN_DIR/stdout.txt" ] || fail "the empty stdout.txt was left behind"
log "passed"
