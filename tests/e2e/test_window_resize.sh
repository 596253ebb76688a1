#!/usr/bin/env bash
# A window the player resizes (here with xdotool, as a window manager's drag or its maximise
# would): the picture is enlarged by the largest whole factor that fits, centred on black, every
# pixel the game's own screenshot enlarged; a click lands on the pit under it; a window made
# smaller than the picture comes back to the picture's size.
source "$(dirname "$0")/lib.sh"

XVFB_SCREEN=1400x1100x16
install_run_folder
start_xvfb
GAME_ARGS=(--scale 2)
PICTURE_PLACE=2,0,0
start_game

# wait_window_size W H: waits until the window is W x H.
wait_window_size() {
  local deadline=$((SECONDS + 10))
  until [ "$(window_size)" = "$1 $2" ]; do
    [ "$SECONDS" -lt "$deadline" ] || fail "the window is $(window_size), not $1 $2 (after 10s)"
    sleep 0.05
  done
}

# resize_to W H SCALE X Y: resizes the window and waits until it shows the picture so.
resize_to() {
  log "resized to $1 x $2: the picture $3 times as large at ($4, $5)"
  xdotool windowsize "$GAME_WINDOW" "$1" "$2"
  wait_window_size "$1" "$2"
  PICTURE_PLACE=$3,$4,$5
}

log "Human vs Human, then back to the board"
menu_select mode
send_keys Right
back_to_game

resize_to 1000 700 2 180 110
wait_screen 10 board --side South --pits "4 4 4 4 4 4/4 4 4 4 4 4" --stones "$RUN_DIR/images"
log "a click on South's column 2, at twice its game coordinates from the picture's corner"
# The middle of South's column 2 is (135, 131) in the game's pixels.
tap $((180 + 2 * 135)) $((110 + 2 * 131))
wait_screen 10 board --side North --line2 none
take_screenshot after-click
check_screen "$SHOT" board --side North --pits "4 4 4 4 4 5/4 4 0 5 5 5" --cursors 2,0 \
  --stones "$RUN_DIR/images" || fail "the click in the resized window did not play column 2"
grab_window "$E2E_TMP/window-1000x700.png"
expect_enlarged "$SHOT" "$E2E_TMP/window-1000x700.png" 2 180 110

resize_to 1300 1000 4 10 20
wait_screen 10 board --side North --notice none
grab_window "$E2E_TMP/window-1300x1000.png"
expect_enlarged "$SHOT" "$E2E_TMP/window-1300x1000.png" 4 10 20

log "smaller than the picture: back to 320 x 240"
xdotool windowsize "$GAME_WINDOW" 200 100
wait_window_size 320 240
PICTURE_PLACE=1,0,0
wait_screen 10 board --side North --notice none
grab_window "$E2E_TMP/window-smallest.png"
expect_enlarged "$SHOT" "$E2E_TMP/window-smallest.png" 1
open_menu
exit_from_menu
expect_no_logs
log "passed"
