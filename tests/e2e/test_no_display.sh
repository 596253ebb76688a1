#!/usr/bin/env bash
# Without any display server the game cannot open its screen: it ends at once with status 1
# and says why in one line of stderr.txt; the empty stdout.txt is removed.
source "$(dirname "$0")/lib.sh"

install_run_folder
launch_game -u DISPLAY SDL_VIDEODRIVER=x11
wait_game_end 10
[ "$GAME_STATUS" = 1 ] || fail "without a display the game ended with status $GAME_STATUS"
[ -s "$RUN_DIR/stderr.txt" ] || fail "no message in stderr.txt"
lines=$(wc -l <"$RUN_DIR/stderr.txt")
last=$(tail -c 1 "$RUN_DIR/stderr.txt" | od -An -c | tr -d ' ')
if [ "$lines" != 1 ] || [ "$last" != '\n' ]; then
  fail "stderr.txt is not one line: $(cat "$RUN_DIR/stderr.txt")"
fi
[ ! -e "$RUN_DIR/stdout.txt" ] || fail "the empty stdout.txt was left behind"
log "stderr.txt: $(cat "$RUN_DIR/stderr.txt")"
log "passed"
