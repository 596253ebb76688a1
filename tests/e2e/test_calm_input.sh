#!/usr/bin/env bash
# Calm input: keys pressed while a move is animated are not played afterwards; the right button
# and the wheel play nothing; a finger held on the help's bottom band scrolls at the stick's pace.
source "$(dirname "$0")/lib.sh"

LINES=52
install_run_folder
for ((i = 1; i <= LINES; i++)); do printf '%*s\n' "$i" '' | tr ' ' '#'; done >"$RUN_DIR/help.txt"
start_xvfb
start_game

log "Human vs Human"
menu_select mode
grab "$E2E_TMP/mode-before.png"
send_keys Right
wait_region_change "$E2E_TMP/mode-before.png" 130 15 90 10
back_to_game

log "South plays column 0; Right and Return while its four seeds are sown are dropped"
send_keys Return
sleep 0.3
send_keys Right Return
wait_screen 10 board --side North
# Had they been kept, North would now move its cursor and play its column 1.
sleep 1.5
take_screenshot after-south
check_screen "$SHOT" board --side North --pits "4 4 4 4 4 4/0 5 5 5 5 4" --cursors 0,0 \
  --stones "$RUN_DIR/images" --looks "$LOOKS" ||
  fail "input sent during the animation was played afterwards"

log "the right button, the middle button and the wheel on North's pit play nothing"
xdotool mousemove --window "$GAME_WINDOW" 35 80
for button in 3 2 4 5; do
  xdotool click "$button"
  sleep 0.1
done
xdotool mousemove --window "$GAME_WINDOW" 316 236
sleep 1.5
take_screenshot after-clicks
check_screen "$SHOT" board --side North --pits "4 4 4 4 4 4/0 5 5 5 5 4" --cursors 0,0 \
  --stones "$RUN_DIR/images" --looks "$LOOKS" ||
  fail "a button other than the left one played a pit"

log "a finger held on the help's bottom band for a second scrolls a few lines, not dozens"
open_menu
menu_select help
send_keys Return
wait_screen 5 help --top 0 --lines "$LINES"
xdotool mousemove --window "$GAME_WINDOW" 160 230
xdotool mousedown 1
sleep 1
xdotool mouseup 1
xdotool mousemove --window "$GAME_WINDOW" 316 100
sleep 0.3
grab "$E2E_TMP/held.png"
top=""
for t in 3 4 5 6 7 8 9 10; do
  check_screen "$E2E_TMP/held.png" help --top "$t" --lines "$LINES" --quiet && top=$t
done
[ -n "$top" ] || fail "a finger held for a second on the band did not scroll 3 to 10 lines"
log "held for a second: line $top at the top"
send_keys Escape
wait_menu
exit_from_menu
expect_no_logs
log "passed"
