#!/usr/bin/env bash
# Started from a folder that does not hold its files, the game plays from the folder beside its
# executable (its logs and settings go there). With its pictures nowhere it says on the terminal,
# in one line, what is missing and where it started, and ends with status 1; a fatal error later
# on reaches the terminal as well as stderr.txt.
source "$(dirname "$0")/lib.sh"

install_run_folder
ELSEWHERE=$E2E_TMP/elsewhere
mkdir -p "$ELSEWHERE"
start_xvfb

log "started from an empty folder, the game plays from its own"
GAME_CWD=$ELSEWHERE
start_game
# The board's pictures come from the game's folder.
back_to_game
open_menu
menu_select save
send_keys Return
wait_screen 5 menu --selected "$(menu_index save)" --message saved
wait_menu
exit_from_menu
[ -s "$RUN_DIR/bantoro.cfg" ] || fail "the settings were not saved beside the game"
[ -z "$(ls -A "$ELSEWHERE")" ] || fail "the game left files in the start folder: $(ls -A "$ELSEWHERE")"
expect_no_logs

log "with a stone picture missing everywhere: one line on the terminal and status 1"
mv "$RUN_DIR/images/stone03-50x50.png" "$E2E_TMP/"
launch_game SDL_VIDEODRIVER=x11
wait_game_end 10
[ "$GAME_STATUS" = 1 ] || fail "without its pictures the game ended with status $GAME_STATUS"
terminal=$E2E_TMP/terminal.$GAME_RUNS
[ "$(wc -l <"$terminal")" = 1 ] || fail "the terminal was not told one line: $(cat "$terminal")"
grep -q "images/stone03-50x50.png" "$terminal" || fail "the line names no file: $(cat "$terminal")"
grep -qF "$ELSEWHERE" "$terminal" || fail "the line names no start folder: $(cat "$terminal")"
log "terminal: $(cat "$terminal")"
mv "$E2E_TMP/stone03-50x50.png" "$RUN_DIR/images/"

log "a fatal error (no display) is told on the terminal and kept in stderr.txt"
launch_game -u DISPLAY SDL_VIDEODRIVER=x11
wait_game_end 10
[ "$GAME_STATUS" = 1 ] || fail "without a display the game ended with status $GAME_STATUS"
terminal=$E2E_TMP/terminal.$GAME_RUNS
[ -s "$RUN_DIR/stderr.txt" ] || fail "no stderr.txt beside the game"
cmp -s "$terminal" "$RUN_DIR/stderr.txt" ||
  fail "the terminal heard '$(cat "$terminal")', the log holds '$(cat "$RUN_DIR/stderr.txt")'"
log "terminal and stderr.txt: $(cat "$terminal")"
log "passed"
