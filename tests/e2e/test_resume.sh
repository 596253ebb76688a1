#!/usr/bin/env bash
# A game that remembers: two moves between two humans, the window closed, the game started again:
# the same board, with "Game resumed" for a moment. A move whose save is killed (SIGKILL at the
# save's most fragile moment) leaves the board before it, whole; a SIGTERM keeps the board after
# the move; a finished game is not taken up again; the computer's reply is saved as soon as it
# is shown, so a kill while the player thinks keeps it.
source "$(dirname "$0")/lib.sh"

install_run_folder
start_xvfb

read_board() { "$PYTHON" "$E2E_HERE/board_read.py" "$SHOT" "$1"; }
# The counts and the marks of the last screenshot, as one line.
board_of_shot() { echo "$(read_board counts) | $(read_board marks | tr '\n' ' ')"; }
SAVE=$RUN_DIR/bantoro.sav
# Each start numbers its screenshots past those already there, and the checks count from 0.
start_again() {
  rm -f "$RUN_DIR"/scr/screenshot_*.png
  start_game
}

start_again
log "Human vs Human, five seeds a pit; South plays column 0, North column 0"
menu_select mode
send_keys Right
menu_select stones
send_keys Right
back_to_game
send_keys Return
wait_screen 15 board --side North
send_keys Return
wait_screen 15 board --side South
take_screenshot two-moves
TWO_MOVES=$(board_of_shot)
[ "$(read_board counts)" != "5 5 5 5 5 5/5 5 5 5 5 5/0 0" ] || fail "the moves changed nothing"
[ -s "$SAVE" ] || fail "no bantoro.sav after two moves"

log "the window closed, the game started again: the same board"
"$PYTHON" "$E2E_HERE/x11_tool.py" close "$GAME_WINDOW"
wait_game_end 10
[ "$GAME_STATUS" = 0 ] || fail "closing the window ended with status $GAME_STATUS"
start_again
menu_select back
send_keys Return
watch_screen 10 notice --notice resumed
wait_screen 10 board --side South --mode "Human vs Human" --notice none
take_screenshot resumed
[ "$(board_of_shot)" = "$TWO_MOVES" ] ||
  fail "the resumed board reads $(board_of_shot), not $TWO_MOVES"

log "a save killed at its most fragile moment: the board before the move, whole"
"$PYTHON" "$E2E_HERE/x11_tool.py" close "$GAME_WINDOW"
wait_game_end 10
OLD_SAVE=$(cat "$SAVE")
GAME_PREFIX=(BANTORO_TEST_SAVE_PAUSE_MS=20000)
start_again
menu_select back
send_keys Return
wait_screen 10 board --side South
send_keys Return
wait_until 10 "the save after the move made no temporary file" \
  sh -c "ls -A '$RUN_DIR' | grep -q '^\.bantoro-bantoro\.sav\.......\$'"
kill -9 "$GAME_PID"
wait_game_end 5
[ "$(cat "$SAVE")" = "$OLD_SAVE" ] || fail "the kill left another save: $(head -c 300 "$SAVE")"
GAME_PREFIX=()
start_again
menu_select back
send_keys Return
wait_screen 10 board --side South --notice none
take_screenshot after-the-kill
[ "$(board_of_shot)" = "$TWO_MOVES" ] ||
  fail "after the kill the board reads $(board_of_shot), not $TWO_MOVES"
ls -A "$RUN_DIR" | grep -q '^\.bantoro-bantoro\.sav\.' && fail "the kill's temporary file stayed"

log "a move, then SIGTERM: the next start shows the board after the move"
send_keys Return
wait_screen 15 board --side North
take_screenshot three-moves
THREE_MOVES=$(board_of_shot)
kill -TERM "$GAME_PID"
wait_game_end 10
[ "$GAME_STATUS" = 0 ] || fail "SIGTERM ended the game with status $GAME_STATUS"
start_again
back_to_game
wait_screen 10 board --side North --notice none
take_screenshot after-sigterm
[ "$(board_of_shot)" = "$THREE_MOVES" ] ||
  fail "after SIGTERM the board reads $(board_of_shot), not $THREE_MOVES"

log "a resigned game is not taken up again: the next start is a new game"
open_menu
menu_select resign
send_keys Return
wait_screen 10 board
open_menu
exit_from_menu
start_again
back_to_game
take_screenshot after-the-end
[ "$(read_board counts)" = "5 5 5 5 5 5/5 5 5 5 5 5/0 0" ] ||
  fail "after a finished game the board reads $(read_board counts)"

log "Human vs CPU: the computer's reply is on the card a moment after it shows, no key pressed"
open_menu
menu_select mode
send_keys Left
back_to_game
send_keys Return
wait_screen 10 board --side North --mode "Human vs CPU"
wait_screen 20 board --side South --mode "Human vs CPU"
wait_until 1 "bantoro.sav does not hold the computer's reply" grep -qx 'moves=..' "$SAVE"
take_screenshot the-reply
REPLY=$(board_of_shot)
kill -9 "$GAME_PID"
wait_game_end 5
start_again
back_to_game
wait_screen 10 board --side South --mode "Human vs CPU" --notice none
take_screenshot after-the-reply-killed
[ "$(board_of_shot)" = "$REPLY" ] ||
  fail "after a kill past the reply the board reads $(board_of_shot), not $REPLY"

# Every signal that ends a program unless it is caught ends the game as "Exit" does: status 0,
# the game kept, the empty logs removed. The game starts as from a terminal, SIGINT and SIGQUIT
# at their defaults: a job a script puts in the background begins with both ignored, and the
# game leaves an ignored signal ignored.
cat >"$E2E_TMP/default_signals" <<'PYTHON'
#!/usr/bin/env python3
import os, signal, sys
for ending in (signal.SIGINT, signal.SIGQUIT):
    signal.signal(ending, signal.SIG_DFL)
os.execv(sys.argv[1], sys.argv[1:])
PYTHON
chmod +x "$E2E_TMP/default_signals"
open_menu
exit_from_menu
GAME_EXE=$E2E_TMP/default_signals
GAME_ARGS=("$RUN_DIR/bantoro")
start_again
back_to_game
for signal in HUP INT QUIT USR1 USR2 TERM; do
  log "SIG$signal ends the game as Exit does"
  BEFORE_SIGNAL=$(cat "$SAVE")
  send_keys Right Return
  wait_until 20 "no move saved before SIG$signal" sh -c "[ \"\$(cat '$SAVE')\" != '$BEFORE_SIGNAL' ]"
  wait_screen 20 board --side South --mode "Human vs CPU"
  AFTER_MOVE=$(cat "$SAVE")
  kill -"$signal" "$GAME_PID"
  wait_game_end 10
  [ "$GAME_STATUS" = 0 ] || fail "SIG$signal ended the game with status $GAME_STATUS"
  [ "$(cat "$SAVE")" = "$AFTER_MOVE" ] || fail "SIG$signal lost the game: $(head -c 300 "$SAVE")"
  expect_no_logs
  start_again
  back_to_game
done
GAME_EXE=""
GAME_ARGS=()
open_menu
exit_from_menu
expect_no_logs
log "passed"
