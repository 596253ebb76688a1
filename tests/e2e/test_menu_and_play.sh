#!/usr/bin/env bash
# The start: the options menu comes first, on "Back to game"; the mode is set to Human vs Human
# in the menu; then six moves of Awari, by keys and by taps, each checked on the game's own
# screenshots: the frame and the light on the row to move, the status texts and their colours,
# the pits' looks and the arrows; a tap on an empty pit is refused with its reason.
source "$(dirname "$0")/lib.sh"

install_run_folder
start_xvfb
start_game
log "the menu shows first, on Back to game"
screen_is menu --selected "$(menu_index back)" --message none || fail "the start menu is not as expected"

log "Game mode: one step right gives Human vs Human"
menu_select mode
grab "$E2E_TMP/mode-before.png"
send_keys Right
wait_region_change "$E2E_TMP/mode-before.png" 130 15 90 10
back_to_game

# board_shot NAME PITS SOUTH_COL NORTH_COL SIDE: a screenshot, checked whole.
board_shot() {
  take_screenshot "$1"
  check_screen "$SHOT" board --mode "Human vs Human" --rules "Awari - level 1" --side "$5" \
    --line2 none --pits "$2" \
    --stones "$RUN_DIR/images" --cursors "$3,$4" --looks "$LOOKS" ||
    fail "screenshot $1 is not the board expected"
  [ "$(png size "$SHOT")" = "320 240" ] || fail "screenshot $1 is not 320 x 240"
}

# Pits are listed as the screen shows them: North's row left to right (pits 11..6), a slash,
# South's row left to right (pits 0..5).
board_shot start "4 4 4 4 4 4/4 4 4 4 4 4" 0 0 South

log "South plays column 0 with B (Return)"
send_keys Return
wait_screen 10 board --side North
board_shot after-south-0 "4 4 4 4 4 4/0 5 5 5 5 4" 0 0 North

log "North plays column 5 by a tap"
tap 285 80
wait_screen 10 board --side South
# Pit 6 into pits 7 to 10: the rows mirror each other, with an empty pit at each end.
board_shot after-north-5 "4 5 5 5 5 0/0 5 5 5 5 4" 0 5 South

log "a tap on North's row does nothing, one on South's empty pit says so; South plays column 1 by keys"
tap 135 80
tap 35 130
watch_screen 5 board --side South --refusal "Empty pit"
# The reason goes by itself after its moment, and nothing was played.
wait_screen 5 board --side South --refusal ""
move_cursor south Right
send_keys x
wait_screen 10 board --side North
board_shot after-south-1 "4 5 5 5 5 1/0 0 6 6 6 5" 1 5 North

log "North's cursor wraps from column 5 to 0; North plays it"
move_cursor north Right
send_keys b
wait_screen 10 board --side South
board_shot after-north-0 "0 5 5 5 5 1/1 1 7 7 6 5" 1 0 South

log "South plays column 5 by a tap on the last pixel of its cell"
tap 309 155
wait_screen 10 board --side North
board_shot after-south-5 "0 6 6 6 6 2/1 1 7 7 6 0" 5 0 North
before_capture=$SHOT

log "North plays column 4 and captures South's pits 1 and 0"
move_cursor north Left Left
send_keys Return
wait_screen 10 board --side South
# Pit 7 into pits 8 to 11, 0 and 1: pits 1 and 0 then hold 2 each and go to North's store.
board_shot after-north-4 "1 7 7 7 0 2/0 0 7 7 6 0" 5 4 South
# The score line "North %02d South %02d": North's number changed, South's did not.
[ "$(png digest "$before_capture" 10 180 48 10)" != "$(png digest "$SHOT" 10 180 48 10)" ] ||
  fail "North's score did not change after the capture"
[ "$(png digest "$before_capture" 58 180 60 10)" = "$(png digest "$SHOT" 58 180 60 10)" ] ||
  fail "South's score changed after North's capture"

open_menu
exit_from_menu
expect_no_logs
log "passed"
