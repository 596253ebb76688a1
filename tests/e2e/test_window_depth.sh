#!/usr/bin/env bash
# The window shows the game on an X screen of any depth the game can write: 24 bits (8 a
# channel, in 32-bit pixels) and 30 bits (10 a channel), where SDL's own conversion gave a black
# window. Each window is the game's screenshot enlarged twice, pixel for pixel. A screen of 30
# bits is tried only where this Xvfb offers one. On an 8-bit screen, whose pixels are a palette,
# the game says so in one line on the terminal and ends with status 1.
source "$(dirname "$0")/lib.sh"

install_run_folder

for depth in 24 30; do
  XVFB_SCREEN=800x600x$depth
  if ! try_start_xvfb; then
    [ "$depth" != 24 ] || fail "Xvfb refused a 24-bit screen: $(tail -n 3 "$E2E_TMP/xvfb.log")"
    log "this Xvfb offers no $depth-bit screen: not tried"
    continue
  fi
  log "a $depth-bit screen"
  rm -f "$RUN_DIR"/scr/*  # each game's screenshots are numbered from 0
  PICTURE_PLACE=2,0,0
  start_game
  back_to_game
  take_screenshot "board-$depth"
  grab_window "$E2E_TMP/window-$depth.png"
  expect_enlarged "$SHOT" "$E2E_TMP/window-$depth.png" 2
  open_menu
  exit_from_menu
  expect_no_logs
  stop_xvfb
done

XVFB_SCREEN=800x600x8
if try_start_xvfb; then
  log "an 8-bit screen: one line on the terminal, status 1"
  launch_game SDL_VIDEODRIVER=x11
  wait_game_end 10
  [ "$GAME_STATUS" = 1 ] || fail "on an 8-bit screen the game ended with status $GAME_STATUS"
  terminal=$E2E_TMP/terminal.$GAME_RUNS
  [ "$(wc -l <"$terminal")" = 1 ] && grep -q "8-bit" "$terminal" ||
    fail "the terminal was not told in one line: $(cat "$terminal")"
  log "terminal: $(cat "$terminal")"
  stop_xvfb
else
  log "this Xvfb offers no 8-bit screen: not tried"
fi
log "passed"
