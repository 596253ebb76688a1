#!/usr/bin/env bash
# Settings changed in the menu and saved with "Save config" land in bantoro.cfg, and the next
# start of the game reads them back: the menu shows them and the game plays by them.
source "$(dirname "$0")/lib.sh"

install_run_folder
start_xvfb
[ ! -e "$RUN_DIR/bantoro.cfg" ] || fail "the fresh run folder already has a bantoro.cfg"
start_game
grab "$E2E_TMP/menu-defaults.png"

log "Human vs Human, Bantoro, 5 seeds, level 1 stepped down to Master, the fast pace, the sound at 1/5"
menu_select mode
send_keys Right
menu_select rules
send_keys Right
menu_select stones
send_keys Right
menu_select level
send_keys Left
menu_select pace
send_keys Right
menu_select sound
send_keys Left Left
menu_select save
send_keys Return
wait_screen 5 menu --selected "$(menu_index save)" --message saved
wait_until 5 "no bantoro.cfg after Save config" test -s "$RUN_DIR/bantoro.cfg"
expected=$'bantoro_game_mode=1\nbantoro_game_rules=1\nbantoro_level=11\nbantoro_init_stones=5\nbantoro_pace=2\nbantoro_sound=1'
[ "$(cat "$RUN_DIR/bantoro.cfg")" = "$expected" ] ||
  fail "bantoro.cfg holds: $(cat "$RUN_DIR/bantoro.cfg")"
[ "$(tail -c 1 "$RUN_DIR/bantoro.cfg" | od -An -c | tr -d ' ')" = '\n' ] ||
  fail "the last line of bantoro.cfg has no line feed"
cp "$RUN_DIR/bantoro.cfg" "$E2E_TMP/saved.cfg"

menu_select back
wait_screen 5 menu --selected "$(menu_index back)" --message none
grab "$E2E_TMP/menu-changed.png"
[ "$(png digest "$E2E_TMP/menu-changed.png" 0 0 320 240)" != \
  "$(png digest "$E2E_TMP/menu-defaults.png" 0 0 320 240)" ] || fail "the menu shows no change"
exit_from_menu
expect_no_logs

log "after a restart the menu shows the saved settings"
start_game
grab "$E2E_TMP/menu-restart.png"
[ "$(png digest "$E2E_TMP/menu-restart.png" 0 0 320 240)" = \
  "$(png digest "$E2E_TMP/menu-changed.png" 0 0 320 240)" ] ||
  fail "the menu after the restart differs from the menu that saved the settings"

log "and the game plays by them"
back_to_game
take_screenshot restart
check_screen "$SHOT" board --mode "Human vs Human" --rules "Bantoro - Master" --side South \
  --line2 none --pits "5 5 5 5 5 5/5 5 5 5 5 5" --stones "$RUN_DIR/images" --cursors 0,0 --looks "$LOOKS" ||
  fail "the board after the restart is not a new game of 5 seeds in Human vs Human"

# Bantoro: South's pit 1 (5 seeds) sows pits 2 to 5 and drops its last seed into South's store,
# which earns another turn: the line under the score says so. The store's seed shows only in the
# score line, after the move.
move_cursor south Right
send_keys Return
wait_region_change "$SHOT" 58 180 60 10
take_screenshot extra-turn
check_screen "$SHOT" board --mode "Human vs Human" --rules "Bantoro - Master" --side South \
  --line2 none --extra "Extra turn: last seed in South's store" \
  --pits "5 5 5 5 5 5/5 0 6 6 6 6" --stones "$RUN_DIR/images" --cursors 1,0 --looks "$LOOKS" ||
  fail "South's move into its store did not keep the turn under Bantoro"

# Pit 2 (6 seeds): pits 3 to 5, South's store, pits 6 and 7. The turn passes to North, and in
# Human vs Human nobody thinks for North.
move_cursor south Right
send_keys Return
wait_screen 10 board --side North --line2 none
take_screenshot north-to-play
check_screen "$SHOT" board --mode "Human vs Human" --side North --line2 none --extra "" \
  --pits "5 5 5 5 6 6/5 0 0 7 7 7" --stones "$RUN_DIR/images" --cursors 2,0 --looks "$LOOKS" ||
  fail "the second move is not as expected"

open_menu
exit_from_menu
cmp -s "$RUN_DIR/bantoro.cfg" "$E2E_TMP/saved.cfg" || fail "bantoro.cfg changed without a save"
expect_no_logs
log "passed"
