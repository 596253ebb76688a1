#!/usr/bin/env bash
# The board as a player reads it: with eight seeds a pit, three moves of Awari between two humans
# pile eleven seeds into one pit; the game's own screenshot then shows every count in digits, read
# back here with the game's font, and marks the pit played and the pit of the last seed.
source "$(dirname "$0")/lib.sh"

install_run_folder
start_xvfb
start_game
log "Human vs Human, eight seeds a pit"
menu_select mode
send_keys Right
menu_select stones
send_keys Right Right Right Right
back_to_game

read_board() { "$PYTHON" "$E2E_HERE/board_read.py" "$SHOT" "$1"; }

take_screenshot start
[ "$(read_board counts)" = "8 8 8 8 8 8/8 8 8 8 8 8/0 0" ] ||
  fail "the opening board reads $(read_board counts)"
[ -z "$(read_board marks)" ] || fail "a new game shows marks: $(read_board marks)"

log "South plays column 0, North column 0, South column 0 again"
send_keys Return
wait_screen 15 board --side North
send_keys Return
wait_screen 15 board --side South
send_keys Return
wait_screen 15 board --side North

take_screenshot eleven
# Pits as the screen shows them: North's row left to right (pits 11..6), South's row left to
# right (pits 0..5), then the stores; South's last single seed made pit 1 eleven.
[ "$(read_board counts)" = "0 8 8 9 10 10/0 11 10 10 10 10/0 0" ] ||
  fail "the board after three moves reads $(read_board counts)"
check_screen "$SHOT" board --mode "Human vs Human" --side North --line2 none \
  --pits "0 8 8 9 10 10/0 11 10 10 10 10" --stones "$RUN_DIR/images" --cursors 0,0 ||
  fail "the board after three moves is not as expected"
[ "$(read_board marks | tr '\n' ,)" = "played south 0,seed south 1," ] ||
  fail "the marks after South's move are: $(read_board marks | tr '\n' ' ')"

log "North's move from column 1 moves the marks to it"
move_cursor north Right
send_keys Return
wait_screen 15 board --side South
take_screenshot after-north
[ "$(read_board marks | tr '\n' ,)" = "played north 1,seed north 5," ] ||
  fail "the marks after North's move are: $(read_board marks | tr '\n' ' ')"

open_menu
exit_from_menu
expect_no_logs
log "passed"
