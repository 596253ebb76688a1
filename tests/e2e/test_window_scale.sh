#!/usr/bin/env bash
# A window that fits the desktop: on an 800 x 600 screen the picture is shown twice as large, each
# game pixel a sharp 2 x 2 square of the game's own screenshot (which stays 320 x 240); a click
# at scale 2 plays the pit under it; --scale 1 gives the 320 x 240 window; a bad --scale says so
# in one line and keeps the default; F11 fills the screen and back.
source "$(dirname "$0")/lib.sh"

XVFB_SCREEN=800x600x16
install_run_folder
start_xvfb

log "no --scale on an 800 x 600 screen: twice as large"
GAME_ARGS=(--scale 9)
launch_game SDL_VIDEODRIVER=x11
deadline=$((SECONDS + 15))
GAME_WINDOW=""
while [ -z "$GAME_WINDOW" ]; do
  [ "$SECONDS" -lt "$deadline" ] || fail "no window named bantoro"
  GAME_WINDOW=$(xdotool search --name '^bantoro$' 2>/dev/null | head -n 1)
  [ -n "$GAME_WINDOW" ] || sleep 0.05
done
wait_until 5 "the window is not 640 x 480" test "$(window_size)" = "640 480"
terminal=$E2E_TMP/terminal.$GAME_RUNS
[ "$(wc -l <"$terminal")" = 1 ] && grep -q -- "--scale" "$terminal" ||
  fail "a bad --scale was not told in one line: $(cat "$terminal")"
log "terminal: $(cat "$terminal")"
xdotool windowfocus "$GAME_WINDOW" 2>/dev/null
send_keys Tab
sleep 1

log "Human vs Human, then back to the board"
send_keys Up Up Up Up Up Up Up Up Up Up Up Right
sleep 0.3
send_keys Down Down Down Down Down Down Down Down Down Down Down Return
sleep 1
log "a click on South's column 2, at twice its game coordinates, plays it"
xdotool mousemove --window "$GAME_WINDOW" 270 260
sleep 0.05
xdotool mousedown 1
sleep 0.15
xdotool mouseup 1
xdotool mousemove --window "$GAME_WINDOW" 630 470
sleep 2
send_keys Escape
sleep 0.3
send_keys Up Up Up Up Up Up Return
wait_until 10 "no screenshot" png check "$RUN_DIR/scr/screenshot_0.png"
# The screenshot's result shows under the score for a second; the board is whole again after it.
sleep 1.5
SHOT=$RUN_DIR/scr/screenshot_0.png
[ "$(png size "$SHOT")" = "320 240" ] || fail "the screenshot is not 320 x 240"
check_screen "$SHOT" board --side North --pits "4 4 4 4 4 5/4 4 0 5 5 5" --cursors 2,0 \
  --stones "$RUN_DIR/images" --looks "$LOOKS" || fail "the click at scale 2 did not play column 2"
grab_window "$E2E_TMP/window.png"
expect_enlarged "$SHOT" "$E2E_TMP/window.png" 2

log "F11 fills the screen, F11 again gives the window back"
send_keys F11
wait_until 5 "F11 did not fill the screen" test "$(window_size)" = "800 600"
send_keys F11
wait_until 5 "F11 did not give the window back" test "$(window_size)" = "640 480"
sleep 0.3
grab_window "$E2E_TMP/window-again.png"
expect_enlarged "$SHOT" "$E2E_TMP/window-again.png" 2
xdotool key Escape
sleep 0.3
"$PYTHON" "$E2E_HERE/x11_tool.py" close "$GAME_WINDOW"
wait_game_end 10
[ "$GAME_STATUS" = 0 ] || fail "closing the window ended the game with status $GAME_STATUS"

log "--scale 1: the 320 x 240 window of old"
GAME_ARGS=(--scale 1)
start_game
[ "$(window_size)" = "320 240" ] || fail "--scale 1 gave a $(window_size) window"
[ ! -s "$E2E_TMP/terminal.$GAME_RUNS" ] || fail "the terminal heard: $(cat "$E2E_TMP/terminal.$GAME_RUNS")"
exit_from_menu
log "passed"
