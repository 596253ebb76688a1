#!/usr/bin/env bash
# One game under valgrind's memcheck: the splash, the menu, a few moves against the computer, a
# screenshot, the help and the confirmed exit. Any invalid read or write, any use of
# uninitialised memory and any block definitely lost makes valgrind end the game with status 99,
# which fails the script. memcheck.supp holds the libraries' own reports only.
# Run by ./test.sh:  tests/e2e/memcheck_game.sh build/bantoro build .
source "$(dirname "$0")/lib.sh"

REPORT=$E2E_TMP/memcheck.log
install_run_folder
start_xvfb
GAME_PREFIX=(valgrind --tool=memcheck --error-exitcode=99 --leak-check=full
  --show-leak-kinds=definite --errors-for-leak-kinds=definite
  --suppressions="$E2E_HERE/memcheck.supp" --gen-suppressions=all --log-file="$REPORT")

# Everything is some ten times slower under valgrind: the waits of lib.sh are long enough, and
# a failure shows valgrind's report.
show_report() { [ ! -s "$REPORT" ] || tail -n 60 "$REPORT" >&2; }
trap 'status=$?; [ $status -eq 0 ] || show_report; (exit $status); e2e_cleanup' EXIT

start_game
back_to_game
log "South plays column 2; the computer answers"
move_cursor south Right Right
send_keys Return
# North's turn first (the computer's pause holds it for 1.5 s), then South's again: keys sent
# while a move is still shown would be dropped, as a player's are.
wait_screen 30 board --side North
wait_screen 30 board --side South --line2 none
take_screenshot after-moves
log "the help, and back"
open_menu
menu_select help
grab "$E2E_TMP/menu.png"
send_keys Return
wait_region_change "$E2E_TMP/menu.png" 0 0 320 240
send_keys Escape
wait_menu
exit_from_menu
grep -q "ERROR SUMMARY: 0 errors" "$REPORT" || fail "memcheck: $(grep 'ERROR SUMMARY' "$REPORT")"
log "passed: $(grep -E 'definitely lost|ERROR SUMMARY' "$REPORT" | sed 's/^==[0-9]*== //' | tr '\n' ' ')"
