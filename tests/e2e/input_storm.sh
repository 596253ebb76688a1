#!/usr/bin/env bash
# Random input on the sanitizer build of the game itself, for two minutes: keys, taps and swipes
# anywhere, so the storm walks the menu and its values (Master among the levels), the board and
# its moves, undo and redo, hints and the analysis, the help, the review, the tally, screenshots,
# and a resume at the next start whenever it confirms "Exit" or the window is closed under it. Any AddressSanitizer or
# UndefinedBehaviorSanitizer report ends the game and fails the script; the game must end with
# status 0 each time, and the saved game, read once the game is at rest, must hold every seed.
# Leaks are memcheck's to find (tests/e2e/memcheck_game.sh): here the X libraries' own would
# drown them.
# Run by ./test.sh:  tests/e2e/input_storm.sh build-asan/bantoro build-asan . [SECONDS]
source "$(dirname "$0")/lib.sh"

STORM_SECONDS=${4:-120}
REPORTS=$E2E_TMP/sanitizer
install_run_folder
start_xvfb
GAME_PREFIX=("ASAN_OPTIONS=detect_leaks=0:log_path=$REPORTS"
  "UBSAN_OPTIONS=print_stacktrace=1:log_path=$REPORTS")

show_reports() {
  local report
  for report in "$REPORTS".*; do
    [ -e "$report" ] || continue
    echo "== $report" >&2
    head -n 40 "$report" >&2
  done
}
trap 'status=$?; [ $status -eq 0 ] || show_reports; (exit $status); e2e_cleanup' EXIT

# A fixed seed: a storm that fails can be run again, the same keys in the same order.
RANDOM=20270105
KEYS=(Up Down Left Right Return space b x a y Escape Tab l r u c plus minus BackSpace s)

storm_key() { xdotool key "${KEYS[RANDOM % ${#KEYS[@]}]}" 2>/dev/null; }

storm_tap() { tap $((RANDOM % 320)) $((RANDOM % 240)) 2>/dev/null; }

storm_swipe() {
  xdotool mousemove --window "$GAME_WINDOW" $((RANDOM % 320)) $((RANDOM % 240)) mousedown 1 \
    mousemove --window "$GAME_WINDOW" $((RANDOM % 320)) $((RANDOM % 240)) mouseup 1 2>/dev/null
}

# The game that ended on a confirmed "Exit" starts again and takes its saved game up.
restart_after_exit() {
  wait_game_end 10
  [ "$GAME_STATUS" = 0 ] || fail "the game ended with status $GAME_STATUS in the storm"
  STARTS=$((STARTS + 1))
  start_game
}

# Every 40 s the window is closed, as the desktop closes it, and the game started again: it takes
# up the game the storm left, whatever screen it was on.
RESUME_EVERY=40
STARTS=1
EVENTS=0
start_game
deadline=$((SECONDS + STORM_SECONDS))
next_resume=$((SECONDS + RESUME_EVERY))
while [ "$SECONDS" -lt "$deadline" ]; do
  if ! game_is_running; then
    restart_after_exit
    continue
  fi
  if [ "$SECONDS" -ge "$next_resume" ]; then
    "$PYTHON" "$E2E_HERE/x11_tool.py" close "$GAME_WINDOW"
    restart_after_exit
    next_resume=$((SECONDS + RESUME_EVERY))
    continue
  fi
  case $((RANDOM % 10)) in
    0 | 1 | 2 | 3 | 4 | 5) storm_key ;;
    6 | 7) storm_tap ;;
    8) storm_swipe ;;
    # A rest now and then, so the computer's moves and the notices run their course.
    9) sleep 0.3 ;;
  esac
  EVENTS=$((EVENTS + 1))
done
log "$EVENTS inputs over $STORM_SECONDS s, $STARTS starts"

# At rest: the window closed, as the desktop closes it, keeps the game.
if game_is_running; then
  "$PYTHON" "$E2E_HERE/x11_tool.py" close "$GAME_WINDOW"
  wait_game_end 30
  [ "$GAME_STATUS" = 0 ] || fail "closing the window ended the game with status $GAME_STATUS"
fi
for report in "$REPORTS".*; do
  [ -e "$report" ] && fail "a sanitizer report: $report"
done
for log_file in "$RUN_DIR/stderr.txt" "$E2E_TMP"/terminal.*; do
  [ -e "$log_file" ] || continue
  ! grep -qE "AddressSanitizer|runtime error|LeakSanitizer" "$log_file" ||
    fail "a sanitizer report in $log_file: $(grep -m 3 -E "Sanitizer|runtime error" "$log_file")"
done

# Every seed of the saved game is on the board or in a store: twelve pits of the seeds it began
# with.
SAVE=$RUN_DIR/bantoro.sav
[ -s "$SAVE" ] || fail "no bantoro.sav after the storm"
"$PYTHON" - "$SAVE" <<'EOF' || fail "the saved game does not hold its seeds: $(cat "$SAVE")"
import sys
fields = dict(line.split("=", 1) for line in open(sys.argv[1]).read().splitlines() if "=" in line)
seeds = int(fields.get("init_stones", "4"))
held = sum(int(n) for n in fields.get("pits", "0").split(",")) + sum(
    int(n) for n in fields.get("stores", "0").split(","))
sys.exit(0 if held == 12 * seeds else 1)
EOF
log "passed: no report, the saved game holds its $(grep -o 'init_stones=[0-9]*' "$SAVE") seeds a pit"
