#!/usr/bin/env bash
# Undo, redo and the end of a game as a player meets them against the computer: after the
# computer's reply, l (L) brings back the very screen shown before the player's move, r (R) the
# reply again, u undoes as l does; a resigned game says how it ended in the end panel, and x starts
# the next one.
source "$(dirname "$0")/lib.sh"

install_run_folder
start_xvfb
start_game
back_to_game
wait_screen 10 board --mode "Human vs CPU" --side South --line2 none

# wait_same PICTURE WHAT: polls the window until it is that picture again, pixel for pixel.
window_is() { grab "$E2E_TMP/poll.png" && [ "$(png digest "$1" 0 0 320 240)" = "$(png digest "$E2E_TMP/poll.png" 0 0 320 240)" ]; }
wait_same() { wait_until 5 "$2" window_is "$1"; }

grab "$E2E_TMP/before-move.png"
log "South plays column 0; the computer replies"
send_keys Return
wait_screen 10 board --side North --line2 cpu
wait_screen 15 board --side South --line2 none
grab "$E2E_TMP/after-reply.png"
[ "$(png digest "$E2E_TMP/before-move.png" 0 0 320 240)" != "$(png digest "$E2E_TMP/after-reply.png" 0 0 320 240)" ] ||
  fail "the board did not change after two moves"

log "l takes back the reply and the move: the screen is the one before the move"
send_keys l
wait_same "$E2E_TMP/before-move.png" "undo did not bring back the screen before the move"
log "r plays them again"
send_keys r
wait_same "$E2E_TMP/after-reply.png" "redo did not bring back the screen after the reply"
log "u undoes as l does; a second undo has nothing left and changes nothing"
send_keys u
wait_same "$E2E_TMP/before-move.png" "u did not undo"
send_keys l
sleep 0.3
window_is "$E2E_TMP/before-move.png" || fail "undo with nothing to undo changed the screen"

log "resign: the end panel says that you gave up and lost, and stays"
open_menu
menu_select resign
send_keys Return
# Each side keeps its own row's 24 seeds, but the side that resigns loses: the panel's result
# reads "You resigned: the computer wins", and nothing says whose turn it is.
wait_screen 10 board --line2 over --result "You resigned: the computer wins"
sleep 1
grab "$E2E_TMP/end.png"
check_screen "$E2E_TMP/end.png" board --line2 over --result "You resigned: the computer wins" ||
  fail "the end of the resigned game did not stay"

log "x starts the next game"
send_keys x
wait_screen 10 board --side South --line2 none
take_screenshot next-game
[ "$("$PYTHON" "$E2E_HERE/board_read.py" "$SHOT" counts)" = "4 4 4 4 4 4/4 4 4 4 4 4/0 0" ] ||
  fail "the next game does not start from four seeds a pit"

open_menu
exit_from_menu
expect_no_logs
log "passed"
