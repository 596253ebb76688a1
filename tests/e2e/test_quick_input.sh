#!/usr/bin/env bash
# Every press and every click counts: two quick taps of a key move the cursor two pits, a click
# too quick for the mouse's state to show plays the pit under it, and START tapped at any moment
# of a game between two computers opens the menu.
source "$(dirname "$0")/lib.sh"

install_run_folder
start_xvfb
start_game

log "Human vs Human"
menu_select mode
grab "$E2E_TMP/mode-before.png"
send_keys Right
wait_region_change "$E2E_TMP/mode-before.png" 130 15 90 10
back_to_game

log "Right Right, 50 ms apart: South's cursor two pits on"
grab "$E2E_TMP/cursor-before.png"
xdotool key --delay 50 Right Right
wait_region_change "$E2E_TMP/cursor-before.png" 10 156 301 12
sleep 0.5
take_screenshot two-rights
check_screen "$SHOT" board --side South --pits "4 4 4 4 4 4/4 4 4 4 4 4" --cursors 2,0 \
  --stones "$RUN_DIR/images" --looks "$LOOKS" ||
  fail "two quick taps of Right did not move the cursor two pits"

log "xdotool click 1 on South's column 4 plays it"
xdotool mousemove --window "$GAME_WINDOW" 235 130
sleep 0.1
xdotool click 1
xdotool mousemove --window "$GAME_WINDOW" 316 236
wait_screen 10 board --side North
take_screenshot after-click
# Pit 4 into pits 5 to 8: North's row shows pits 11 to 6.
check_screen "$SHOT" board --side North --pits "4 4 4 5 5 5/4 4 4 4 0 5" --cursors 4,0 \
  --stones "$RUN_DIR/images" --looks "$LOOKS" || fail "the quick click did not play column 4"

log "CPU vs CPU: START tapped while the computers pause, think and sow opens the menu"
open_menu
menu_select mode
grab "$E2E_TMP/mode-before.png"
send_keys Right
wait_region_change "$E2E_TMP/mode-before.png" 130 15 90 10
# A computer's turn is a 1.5 s pause and a seed every 0.3 s: the taps fall at different moments
# of it.
for delay in 0.3 1.2 2.1 2.9; do
  back_to_game
  sleep "$delay"
  xdotool key Escape
  # By the end of the move under way at the latest: a pause and at most a dozen seeds.
  wait_screen 8 menu --selected "$(menu_index back)"
done
exit_from_menu
expect_no_logs
log "passed"
