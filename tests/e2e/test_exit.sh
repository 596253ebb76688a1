#!/usr/bin/env bash
# The ways out: "Exit" confirmed with X, or with a click on its yes, ends the game with status 0
# and leaves no empty logs; "Exit" answered with another key or a click elsewhere returns to the
# menu; closing the window ends with status 0, from the menu and from the board.
source "$(dirname "$0")/lib.sh"

install_run_folder
start_xvfb

log "Exit, then B: back in the menu, which still works"
start_game
menu_select exit
send_keys x
wait_screen 5 menu --selected "$(menu_index exit)" --message confirm
send_keys b
wait_screen 5 menu --selected "$(menu_index exit)" --message none
menu_select save
menu_select exit
log "Exit, then a click beside the question: back in the menu"
send_keys x
wait_screen 5 menu --selected "$(menu_index exit)" --message confirm
tap 60 200
wait_screen 5 menu --selected "$(menu_index exit)" --message none
log "Exit, then X: the game ends with status 0"
send_keys x
wait_screen 5 menu --selected "$(menu_index exit)" --message confirm
send_keys x
wait_game_end 10
[ "$GAME_STATUS" = 0 ] || fail "the confirmed exit ended with status $GAME_STATUS"
expect_no_logs

log "a click on Exit, then a click on its yes: the game ends with status 0"
start_game
# The Exit row, the last of the menu.
tap 20 189
wait_screen 5 menu --selected "$(menu_index exit)" --message confirm
tap 200 100
wait_game_end 10
[ "$GAME_STATUS" = 0 ] || fail "the exit confirmed by a click ended with status $GAME_STATUS"
expect_no_logs

log "closing the window in the menu ends the game with status 0"
start_game
"$PYTHON" "$E2E_HERE/x11_tool.py" close "$GAME_WINDOW"
wait_game_end 10
[ "$GAME_STATUS" = 0 ] || fail "closing the window in the menu ended with status $GAME_STATUS"
expect_no_logs

log "closing the window on the board ends the game with status 0"
start_game
back_to_game
"$PYTHON" "$E2E_HERE/x11_tool.py" close "$GAME_WINDOW"
wait_game_end 10
[ "$GAME_STATUS" = 0 ] || fail "closing the window on the board ended with status $GAME_STATUS"
expect_no_logs
log "passed"
