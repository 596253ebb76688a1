#!/usr/bin/env bash
# The game heard through SDL's disk audio driver, which writes what the game mixes to a file as a
# sound card would play it: while idle, silence; each seed of a move one click as its frame shows;
# the capture's longer sound where the move captured, then the click of its seeds into the store.
# Three moves of Bantoro between two humans: South column 4 (over the store), North column 5,
# South column 0, whose last seed falls into the pit emptied by the first and captures. Then,
# with no sound card, the game plays on silently and says so once in stderr.txt.
source "$(dirname "$0")/lib.sh"

AUDIO=$E2E_TMP/audio.raw
# The driver writes a buffer, then waits this many milliseconds: about a buffer's time, so the
# file keeps pace with the game's clock.
GAME_PREFIX=(SDL_AUDIODRIVER=disk "SDL_DISKAUDIOFILE=$AUDIO" SDL_DISKAUDIODELAY=20)

audio_bytes() { stat -c %s "$AUDIO"; }

# expect_silence SECONDS: what the game writes over that many idle seconds is all silence.
expect_silence() {
  local from to
  from=$(audio_bytes)
  sleep "$1"
  to=$(audio_bytes)
  [ "$to" -gt "$from" ] || fail "the audio file did not grow while idle"
  python3 "$E2E_HERE/sound_check.py" "$AUDIO" silent --from "$from" --to "$to" >&2 ||
    fail "the idle game was not silent"
}

# play_and_hear SIDE_AFTER ONSETS LONG KEY...: the cursor keys and X of one move; what the move
# sounded has ONSETS onsets, LONG of them ringing long.
play_and_hear() {
  local after=$1 onsets=$2 long=$3 from to heard
  shift 3
  [ $# -eq 0 ] || move_cursor "$MOVER" "$@"
  from=$(audio_bytes)
  send_keys x
  wait_screen 10 board --side "$after"
  sleep 1
  to=$(audio_bytes)
  heard=$(python3 "$E2E_HERE/sound_check.py" "$AUDIO" onsets --from "$from" --to "$to")
  log "heard: $heard (onsets, long ones); expected $onsets $long"
  [ "$heard" = "$onsets $long" ] || fail "the move sounded $heard, not $onsets $long"
  MOVER=$(echo "$after" | tr 'A-Z' 'a-z')
}

install_run_folder
printf 'bantoro_game_mode=1\nbantoro_game_rules=1\n' >"$RUN_DIR/bantoro.cfg"
start_xvfb
start_game
back_to_game
wait_until 5 "no audio file" test -s "$AUDIO"
log "idle on the board: silence"
sleep 0.5
expect_silence 2
MOVER=south
log "South column 4: four seeds, the second into the store and the pit after it"
play_and_hear North 4 0 Right Right Right Right
log "North column 5: five seeds"
play_and_hear South 5 0 Right Right Right Right Right
log "South column 0: four seeds, the last captures, the seeds go to the store"
play_and_hear North 6 1 Left Left Left Left
log "idle after the moves: silence again"
expect_silence 2
open_menu
exit_from_menu
# SDL's disk driver warns on standard error that it writes a file; the game itself says nothing.
grep -v -e "WARNING: You are using the SDL disk writer audio driver!" -e "Writing to file" \
  "$RUN_DIR/stderr.txt" >"$E2E_TMP/stderr.rest" || true
[ ! -s "$E2E_TMP/stderr.rest" ] || fail "stderr.txt holds more than the driver's warning"
rm -f "$RUN_DIR/stderr.txt"
expect_no_logs

log "no sound card: the game plays silently and says so once"
GAME_PREFIX=(SDL_AUDIODRIVER=no-such-card)
# A new game, not the one the moves above left to resume.
rm -f "$RUN_DIR/bantoro.sav"
start_game
back_to_game
MOVER=south
move_cursor south Right
send_keys x
wait_screen 10 board --side North
open_menu
exit_from_menu
[ "$(wc -l <"$RUN_DIR/stderr.txt")" = 1 ] && grep -q "^no sound: " "$RUN_DIR/stderr.txt" ||
  fail "stderr.txt does not say once that there is no sound: $(head -c 300 "$RUN_DIR/stderr.txt")"
log "said: $(cat "$RUN_DIR/stderr.txt")"
log "passed"
