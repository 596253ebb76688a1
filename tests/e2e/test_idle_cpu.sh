#!/usr/bin/env bash
# Idle means idle: the game waiting on its menu, its board and its help page uses under 2 % of
# one core over five seconds each (its user and system time, read from /proc), and still answers
# a key at once afterwards. The sound is on, its device open through SDL's disk driver (a card's
# pace: a buffer written every 20 ms), so the idle figure holds the paused device's thread too.
source "$(dirname "$0")/lib.sh"

TICKS=$(getconf CLK_TCK)
IDLE_SECONDS=5
MAX_PERCENT=2

# The game's user plus system time in clock ticks.
cpu_ticks() {
  local fields
  read -r -a fields <<<"$(sed 's/.*) //' "/proc/$GAME_PID/stat")"
  # After the command name, field 14 (utime) and 15 (stime) of stat are the 12th and 13th.
  echo $((fields[11] + fields[12]))
}

# expect_idle WHERE: the game's CPU time over IDLE_SECONDS stays under MAX_PERCENT of a core.
expect_idle() {
  sleep 0.5  # the frame of the screen just opened is drawn
  local before after used limit
  before=$(cpu_ticks)
  sleep "$IDLE_SECONDS"
  after=$(cpu_ticks)
  used=$((after - before))
  limit=$((TICKS * IDLE_SECONDS * MAX_PERCENT / 100))
  log "$1: $used ticks of CPU in ${IDLE_SECONDS}s (limit under $limit, $TICKS a second)"
  [ "$used" -lt "$limit" ] || fail "the idle $1 used $used ticks in ${IDLE_SECONDS}s"
}

LINES=52
GAME_PREFIX=(SDL_AUDIODRIVER=disk "SDL_DISKAUDIOFILE=$E2E_TMP/audio.raw" SDL_DISKAUDIODELAY=20)
install_run_folder
for ((i = 1; i <= LINES; i++)); do printf '%*s\n' "$i" '' | tr ' ' '#'; done >"$RUN_DIR/help.txt"
start_xvfb
start_game
expect_idle menu
back_to_game
expect_idle board
move_cursor south Right
open_menu
menu_select help
send_keys Return
wait_screen 5 help --top 0 --lines "$LINES"
expect_idle help
send_keys Escape
wait_menu
exit_from_menu
[ -s "$E2E_TMP/audio.raw" ] || fail "the sound device never played"
# SDL's disk driver says on standard error that it writes a file; the game itself says nothing.
grep -v -e "WARNING: You are using the SDL disk writer audio driver!" -e "Writing to file" \
  "$RUN_DIR/stderr.txt" >"$E2E_TMP/stderr.rest" || true
[ ! -s "$E2E_TMP/stderr.rest" ] || fail "stderr.txt holds more than the driver's warning"
rm -f "$RUN_DIR/stderr.txt"
expect_no_logs
log "passed"
