#!/usr/bin/env bash
# A game on record, looked back on: two moves between two humans and a resignation; at the end l
# opens the review at the last move and steps back, with the board and marks as they were, and
# Escape shows the end again. The game is a line of games.txt in the letters a-f and A-F; the
# menu's "Last game" reviews it and returns to the menu on its item; "Tally" counts it with the
# games of two humans.
source "$(dirname "$0")/lib.sh"

install_run_folder
start_xvfb

read_grab() { "$PYTHON" "$E2E_HERE/board_read.py" "$E2E_TMP/review.png" "$1"; }
# The counts and marks of the window as it shows now, once it has changed from BEFORE.
review_after() {
  wait_region_change "$1" 10 56 300 100
  sleep 0.2
  grab "$E2E_TMP/review.png"
  echo "$(read_grab counts) | $(read_grab marks | tr '\n' ' ')"
}

start_game
log "Human vs Human: South plays column 0, North column 0, then South resigns"
menu_select mode
send_keys Right
back_to_game
send_keys Return
wait_screen 15 board --side North
take_screenshot after-one
AFTER_ONE="$("$PYTHON" "$E2E_HERE/board_read.py" "$SHOT" counts) | $("$PYTHON" "$E2E_HERE/board_read.py" "$SHOT" marks | tr '\n' ' ')"
send_keys Return
wait_screen 15 board --side South
take_screenshot after-two
AFTER_TWO="$("$PYTHON" "$E2E_HERE/board_read.py" "$SHOT" counts) | $("$PYTHON" "$E2E_HERE/board_read.py" "$SHOT" marks | tr '\n' ' ')"
open_menu
menu_select resign
send_keys Return
wait_screen 10 board --line2 over --result "South resigns: North wins"
grab "$E2E_TMP/end.png"

log "the record: one line, the moves a then F"
[ "$(wc -l <"$RUN_DIR/games.txt")" = 1 ] || fail "games.txt holds: $(cat "$RUN_DIR/games.txt")"
grep -Eq '^[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9:]{8} rules=awari seeds=4 mode=hvh level=1 computer=north moves=aF result=north resigned=south count=' \
  "$RUN_DIR/games.txt" || fail "the record reads: $(cat "$RUN_DIR/games.txt")"
grep -qx 'human_vs_human south=0 north=1 draws=0' "$RUN_DIR/tally.txt" ||
  fail "the tally reads: $(cat "$RUN_DIR/tally.txt")"

log "l at the end: the review at the last move, then one move back; Escape: the end again"
send_keys l
[ "$(review_after "$E2E_TMP/end.png")" = "$AFTER_TWO" ] || fail "the review's last move is not the board after two moves"
cp "$E2E_TMP/review.png" "$E2E_TMP/review-two.png"
send_keys l
[ "$(review_after "$E2E_TMP/review-two.png")" = "$AFTER_ONE" ] || fail "one step back is not the board after one move"
send_keys Escape
wait_screen 10 board --line2 over --result "South resigns: North wins"

log "the menu's Last game: the same game from its record, and back to the menu on its item"
open_menu
menu_select review
grab "$E2E_TMP/menu.png"
send_keys Return
[ "$(review_after "$E2E_TMP/menu.png")" = "$AFTER_TWO" ] || fail "Last game does not show the recorded game's end"
send_keys Escape
wait_menu

log "Tally: a page of its own, and back to the menu"
menu_select tally
send_keys Return
menu_gone() { ! screen_is menu --selected "$MENU_SEL" --quiet; }
wait_until 10 "the tally page did not show" menu_gone
send_keys Escape
wait_menu
exit_from_menu
expect_no_logs
log "passed"
