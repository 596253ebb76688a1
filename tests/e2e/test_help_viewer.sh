#!/usr/bin/env bash
# The help viewer opened from the menu, moved by lines and pages to its ends and closed with
# START; the menu works afterwards and the game goes on. The run folder's help text is replaced
# by 52 lines whose lengths tell them apart: line i (from 0) is i + 1 characters long; each page
# shows its number, 1/3 to 3/3.
source "$(dirname "$0")/lib.sh"

LINES=52
install_run_folder
for ((i = 1; i <= LINES; i++)); do printf '%*s\n' "$i" '' | tr ' ' '#'; done >"$RUN_DIR/help.txt"
start_xvfb
start_game

menu_select help
send_keys Return
wait_screen 5 help --top 0 --lines "$LINES"

# Each key and the first line then shown; keys that must change nothing are followed by one
# whose result would differ had they moved the page.
# A page is 23 lines.
steps=(
  Down 1  Right 24  Right 47  Right 47  Down 48  Down 49  Down 50  Down 51  Down 51  Up 50
  Left 27  Left 4  Left 0  Up 0  Down 1
)
for ((i = 0; i < ${#steps[@]}; i += 2)); do
  send_keys "${steps[i]}"
  wait_screen 5 help --top "${steps[i + 1]}" --lines "$LINES"
done

log "a held key repeats at its pace"
xdotool keydown Down
sleep 1
xdotool keyup Down
sleep 0.3
grab "$E2E_TMP/held.png"
top=""
for t in 4 5 6 7 8 9 10 11; do
  check_screen "$E2E_TMP/held.png" help --top "$t" --lines "$LINES" --quiet && top=$t
done
[ -n "$top" ] || fail "holding Down for a second did not move the page 3 to 10 lines"
log "held for a second: from line 1 to line $top"

log "START closes the help; the menu works again and reopens the help where it was"
send_keys Escape
wait_menu
menu_select back
menu_select help
send_keys Return
wait_screen 5 help --top "$top" --lines "$LINES"
send_keys s
wait_menu
back_to_game
take_screenshot after-help
check_screen "$SHOT" board --side South --line2 none --pits "4 4 4 4 4 4/4 4 4 4 4 4" \
  --stones "$RUN_DIR/images" --cursors 0,0 || fail "the board after the help is not as expected"

open_menu
exit_from_menu
expect_no_logs
log "passed"
