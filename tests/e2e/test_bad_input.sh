#!/usr/bin/env bash
# Bad input, tried on the real game as a hostile player would: the settings file behind links,
# owned by another user, in a folder the game may not write, on a full medium and killed in the
# middle of its save, or linked into a folder of the player's own files; a help file that is a
# folder or a named pipe; a missing stone picture, an 8000 x 8000 board picture, and pictures of
# other formats far larger than the screen; screenshots without scr/, with scr/ a file, on a full
# medium, past earlier runs' files and killed while written; the logs' names taken by named pipes,
# links and a folder; a fatal reason whose log cannot be written; no display at all, and the X
# server's death; a second game in the same folder; a hang-up; the desktop's exit. Each row
# checks what the player sees and that no file was lost, truncated or left behind. Rows that need
# root (another owner, a tmpfs) say so and are skipped without it.
source "$(dirname "$0")/lib.sh"

HOSTILE_PICTURES=$E2E_HERE/hostile_pictures.py
STONE_REASON="unable to load ./images/stone03-50x50.png"
SAVED=$'bantoro_game_mode=0\nbantoro_game_rules=0\nbantoro_level=1\nbantoro_init_stones=4\nbantoro_pace=1\nbantoro_sound=3'
OLD=$'bantoro_level=1\n# the player\'s own notes'
MOUNTED=""

unmount_medium() {
  if [ -n "$MOUNTED" ]; then
    cd / && umount "$MOUNTED" 2>/dev/null
    MOUNTED=""
  fi
}

# The game is stopped before lib.sh's clean-up removes the folder it runs in.
bad_input_cleanup() {
  local status=$?
  if [ -n "$GAME_PID" ] && kill -0 "$GAME_PID" 2>/dev/null; then kill -9 "$GAME_PID"; fi
  sleep 0.1
  unmount_medium
  (exit "$status")
  e2e_cleanup
}
trap bad_input_cleanup EXIT

is_root() { [ "$(id -u)" = 0 ]; }

# row NAME: a fresh run folder, played by root.
row() {
  log "row $1"
  unmount_medium
  rm -rf "$RUN_DIR"
  install_run_folder
  GAME_PREFIX=()
}

# As the console's player, who owns nothing but what the row gives them.
as_nobody() {
  chmod 755 "$E2E_TMP"
  GAME_PREFIX=(setpriv --reuid=65534 --regid=65534 --clear-groups)
}

# The run folder on a small tmpfs (root only), room for the game and its endgame tables;
# fill_run_folder later takes its last byte.
run_folder_on_small_medium() {
  mkdir -p "$RUN_DIR"
  mount -t tmpfs -o size=12m tmpfs "$RUN_DIR" || fail "cannot mount a tmpfs"
  MOUNTED=$RUN_DIR
  install_run_folder
}

fill_medium() {
  dd if=/dev/zero of="$1/filler" bs=4k >/dev/null 2>&1 || true
}

# save_config refused|saved: "Save config" from the start menu, and its message.
save_config() {
  menu_select save
  send_keys Return
  wait_screen 5 menu --selected "$(menu_index save)" --message "$1"
}

# Only the named entries in the folder (no temporary file beside them).
expect_entries() {
  local folder=$1
  shift
  local want have
  want=$(printf '%s\n' "$@" | sort)
  have=$(ls -A "$folder" | sort)
  [ "$have" = "$want" ] || fail "$folder holds: $(echo $have)"
}

expect_run_files() {
  # The game in progress is kept beside the settings wherever the folder lets the game write;
  # the rows of the saved game itself name it.
  local kept=()
  [ -f "$RUN_DIR/bantoro.sav" ] && [ ! -L "$RUN_DIR/bantoro.sav" ] && kept+=(bantoro.sav)
  expect_entries "$RUN_DIR" background.png bantoro board.png endgame_awari.bin endgame_bantoro.bin \
    help.png help.txt icon.png images scr splash.png "${kept[@]}" "$@"
}

row_SettingsThroughASymbolicLink() {
  mkdir "$RUN_DIR/mine"
  printf '%s\n' "$OLD" >"$RUN_DIR/mine/real.cfg"
  ln -s mine/real.cfg "$RUN_DIR/bantoro.cfg"
  start_game
  save_config saved
  [ -L "$RUN_DIR/bantoro.cfg" ] || fail "the link became a file"
  [ "$(cat "$RUN_DIR/mine/real.cfg")" = "$SAVED" ] || fail "the link's target was not saved"
  expect_entries "$RUN_DIR/mine" real.cfg
  exit_from_menu
  expect_run_files bantoro.cfg mine
}

row_SettingsWithAHardLink() {
  printf '%s\n' "$OLD" >"$RUN_DIR/bantoro.cfg"
  ln "$RUN_DIR/bantoro.cfg" "$RUN_DIR/other.cfg"
  start_game
  save_config saved
  [ "$(cat "$RUN_DIR/other.cfg")" = "$SAVED" ] || fail "the other name kept the old settings"
  [ "$(stat -c %i "$RUN_DIR/bantoro.cfg")" = "$(stat -c %i "$RUN_DIR/other.cfg")" ] ||
    fail "the hard link was split"
  exit_from_menu
  expect_run_files bantoro.cfg other.cfg
}

row_SettingsOfAnotherOwnerAndMode() {
  if is_root; then
    printf '%s\n' "$OLD" >"$RUN_DIR/bantoro.cfg"
    chown 65534:65534 "$RUN_DIR/bantoro.cfg"
    chmod 600 "$RUN_DIR/bantoro.cfg"
    start_game
    save_config saved
    [ "$(stat -c '%u:%g %a' "$RUN_DIR/bantoro.cfg")" = "65534:65534 600" ] ||
      fail "the file is now $(stat -c '%u:%g %a' "$RUN_DIR/bantoro.cfg")"
    [ "$(cat "$RUN_DIR/bantoro.cfg")" = "$SAVED" ] || fail "not saved"
    exit_from_menu
    expect_run_files bantoro.cfg
  else
    log "skipped: giving a file another owner needs root"
  fi
}

row_SettingsWritableInAReadOnlyFolder() {
  printf '%s\n' "$OLD" >"$RUN_DIR/bantoro.cfg"
  if is_root; then
    as_nobody
    chown 65534:65534 "$RUN_DIR/bantoro.cfg"
  fi
  chmod 555 "$RUN_DIR"
  start_game
  save_config saved
  [ "$(cat "$RUN_DIR/bantoro.cfg")" = "$SAVED" ] || fail "not saved in place"
  exit_from_menu
  chmod 755 "$RUN_DIR"
  expect_run_files bantoro.cfg
}

row_SettingsInAReadOnlyFolder() {
  if is_root; then as_nobody; fi
  chmod 555 "$RUN_DIR"
  start_game
  save_config refused
  exit_from_menu
  chmod 755 "$RUN_DIR"
  expect_run_files
}

row_SettingsOnAFullMedium() {
  if is_root; then
    run_folder_on_small_medium
    printf '%s\n' "$OLD" >"$RUN_DIR/bantoro.cfg"
    fill_medium "$RUN_DIR"
    start_game
    save_config refused
    exit_from_menu
    [ "$(cat "$RUN_DIR/bantoro.cfg")" = "$OLD" ] || fail "the old settings were lost"
    rm -f "$RUN_DIR/stdout.txt" "$RUN_DIR/stderr.txt"
    expect_run_files bantoro.cfg filler
  else
    log "skipped: a full medium is a tmpfs, which needs root to mount"
  fi
}

row_SettingsKilledDuringTheSave() {
  printf '%s\n' "$OLD" >"$RUN_DIR/bantoro.cfg"
  launch_game SDL_VIDEODRIVER=x11 BANTORO_TEST_SAVE_PAUSE_MS=20000
  GAME_WINDOW=""
  wait_until 15 "no window" sh -c "xdotool search --name '^bantoro\$' >/dev/null"
  GAME_WINDOW=$(xdotool search --name '^bantoro$' | head -n 1)
  focus_game
  send_keys Tab
  MENU_SEL=$(menu_index back)
  wait_menu
  menu_select save
  send_keys Return
  wait_until 5 "the save made no temporary file" \
    sh -c "ls -A '$RUN_DIR' | grep -q '^\.bantoro-bantoro\.cfg\.......\$'"
  kill -9 "$GAME_PID"
  wait_game_end 5
  [ "$(cat "$RUN_DIR/bantoro.cfg")" = "$OLD" ] || fail "the kill cost the old settings"
  log "the next start removes what the kill left"
  start_game
  exit_from_menu
  [ "$(cat "$RUN_DIR/bantoro.cfg")" = "$OLD" ] || fail "the old settings changed"
  expect_run_files bantoro.cfg
}

row_HelpFileIsAFolder() {
  rm -f "$RUN_DIR/help.txt"
  mkdir "$RUN_DIR/help.txt"
  start_game
  menu_select help
  send_keys Return
  wait_screen 5 help --missing
  send_keys Escape
  wait_menu
  exit_from_menu
  expect_no_logs
}

row_StonePictureMissing() {
  rm "$RUN_DIR/images/stone03-50x50.png"
  start_game
  # Back to game: the first drawing of the board needs the stones.
  menu_select back
  send_keys Return
  reason="unable to load ./images/stone03-50x50.png"
  wait_screen 5 fatal --chars ${#reason}
  wait_game_end 10
  [ "$GAME_STATUS" = 1 ] || fail "the game ended with status $GAME_STATUS"
  [ "$(cat "$RUN_DIR/stderr.txt")" = "$reason" ] || fail "stderr.txt: $(cat "$RUN_DIR/stderr.txt")"
}

row_BoardPictureOf8000Square() {
  # One bit a pixel: a file of a few kilobytes that would decode into 64 MB or more.
  "$PYTHON" - "$RUN_DIR/board.png" <<'EOF'
import struct, sys, zlib
def chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
row = b"\0" + b"\0" * 1000
with open(sys.argv[1], "wb") as f:
    f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", 8000, 8000, 1, 3, 0, 0, 0))
            + chunk(b"PLTE", b"\0\0\0\xc8\x64\x32") + chunk(b"IDAT", zlib.compress(row * 8000))
            + chunk(b"IEND", b""))
EOF
  start_game
  back_to_game
  rss=$(awk '/^VmRSS/ {print $2}' "/proc/$GAME_PID/status")
  [ "$rss" -lt 40000 ] || fail "the game holds $rss kB"
  log "the board shows on black, and the game holds $rss kB"
  open_menu
  exit_from_menu
  expect_refusal_said board.png "no pixels, or more than four screens of them"
}

row_ScreenshotsWithoutScrAsAFileAndPastEarlierRuns() {
  rmdir "$RUN_DIR/scr"
  start_game
  back_to_game
  shot_fails() {
    open_menu
    menu_select screenshot
    send_keys Return
    watch_screen 10 notice --notice failed
    wait_screen 10 board --notice none
  }
  shot_fails
  [ ! -e "$RUN_DIR/scr" ] || fail "scr/ appeared"
  echo "a file" >"$RUN_DIR/scr"
  shot_fails
  [ "$(cat "$RUN_DIR/scr")" = "a file" ] || fail "the file scr changed"
  rm "$RUN_DIR/scr"
  mkdir "$RUN_DIR/scr"
  if is_root; then
    mount -t tmpfs -o size=64k tmpfs "$RUN_DIR/scr" || fail "cannot mount a tmpfs"
    MOUNTED=$RUN_DIR/scr
    fill_medium "$RUN_DIR/scr"
    shot_fails
    expect_entries "$RUN_DIR/scr" filler
    unmount_medium
  else
    log "skipped: a full scr/ is a tmpfs, which needs root to mount"
  fi
  # Earlier runs' pictures up to 10, one of them a link to a picture elsewhere: the failed
  # screenshots used no number, and the next one takes the first free number, 11.
  for n in 0 1 2 4 5 6 7 8 9 10; do echo "earlier $n" >"$RUN_DIR/scr/screenshot_$n.png"; done
  echo "the player's" >"$E2E_TMP/elsewhere.png"
  ln -s "$E2E_TMP/elsewhere.png" "$RUN_DIR/scr/screenshot_3.png"
  SHOT_COUNTER=11
  take_screenshot past-earlier
  for n in 0 1 2 4 5 6 7 8 9 10; do
    [ "$(cat "$RUN_DIR/scr/screenshot_$n.png")" = "earlier $n" ] || fail "screenshot_$n.png changed"
  done
  [ "$(cat "$E2E_TMP/elsewhere.png")" = "the player's" ] || fail "written through the link"
  open_menu
  exit_from_menu
  expect_no_logs
}

# peak_memory_below KB WHAT: the game's peak resident memory so far (VmHWM) stays under KB.
peak_memory_below() {
  local peak
  peak=$(awk '/^VmHWM/ {print $2}' "/proc/$GAME_PID/status")
  [ "$peak" -lt "$1" ] || fail "with $2 the game's memory peaked at $peak kB"
  log "with $2 the game's memory peaked at $peak kB"
}

# expect_refusal_said NAME REASON: the one line the game wrote on standard error is that it
# refused the picture NAME, and why; nothing went to standard output.
expect_refusal_said() {
  local expected="$1: not a picture the game can show: $2"
  [ "$(cat "$RUN_DIR/stderr.txt" 2>/dev/null)" = "$expected" ] ||
    fail "stderr.txt holds $(head -c 300 "$RUN_DIR/stderr.txt" 2>/dev/null), not: $expected"
  [ ! -e "$RUN_DIR/stdout.txt" ] || fail "stdout.txt was left behind"
  rm -f "$RUN_DIR/stderr.txt"
}

# The normal game peaks at about 11 MB; the rows below allow a few MB more.
PEAK_LIMIT_KB=16000

row_BoardPictureAJpegOf8000Square() {
  # A quarter of a megabyte that SDL_image would decode, whatever its name, into 192 MB.
  "$PYTHON" "$HOSTILE_PICTURES" jpeg 8000 8000 "$RUN_DIR/board.png"
  start_game
  back_to_game
  peak_memory_below "$PEAK_LIMIT_KB" "an 8000 x 8000 JPEG as board.png"
  open_menu
  exit_from_menu
  expect_refusal_said board.png "not a PNG file"
}

row_BoardPictureAJpegOf16000Square() {
  "$PYTHON" "$HOSTILE_PICTURES" jpeg 16000 16000 "$RUN_DIR/board.png"
  start_game
  back_to_game
  peak_memory_below "$PEAK_LIMIT_KB" "a 16000 x 16000 JPEG as board.png"
  open_menu
  exit_from_menu
  expect_refusal_said board.png "not a PNG file"
}

row_SplashPictureAGifOf16000Square() {
  # 174 KB of LZW codes for 256 M pixels.
  "$PYTHON" "$HOSTILE_PICTURES" gif 16000 16000 "$RUN_DIR/splash.png"
  start_game
  peak_memory_below "$PEAK_LIMIT_KB" "a 16000 x 16000 GIF as splash.png"
  exit_from_menu
  expect_refusal_said splash.png "not a PNG file"
}

row_HelpFileIsANamedPipe() {
  rm -f "$RUN_DIR/help.txt"
  mkfifo "$RUN_DIR/help.txt"
  start_game
  menu_select help
  send_keys Return
  wait_screen 5 help --missing
  send_keys Escape
  wait_menu
  exit_from_menu
  [ -p "$RUN_DIR/help.txt" ] || fail "the named pipe help.txt is gone"
  expect_no_logs
}

row_SettingsLinkedIntoAFolderOfThePlayersFiles() {
  mkdir "$E2E_TMP/mine"
  printf '%s\n' "$OLD" >"$E2E_TMP/mine/real.cfg"
  for name in bantoro.cfg.backup bantoro.cfg.a1B2c3; do
    echo "the player's" >"$E2E_TMP/mine/$name"
  done
  echo "the player's" >"$RUN_DIR/bantoro.cfg.backup"
  ln -s "$E2E_TMP/mine/real.cfg" "$RUN_DIR/bantoro.cfg"
  start_game
  save_config saved
  exit_from_menu
  [ "$(cat "$E2E_TMP/mine/real.cfg")" = "$SAVED" ] || fail "the link's target was not saved"
  expect_entries "$E2E_TMP/mine" real.cfg bantoro.cfg.backup bantoro.cfg.a1B2c3
  for file in "$E2E_TMP/mine/bantoro.cfg.backup" "$E2E_TMP/mine/bantoro.cfg.a1B2c3" \
    "$RUN_DIR/bantoro.cfg.backup"; do
    [ "$(cat "$file")" = "the player's" ] || fail "$file changed"
  done
  expect_run_files bantoro.cfg bantoro.cfg.backup
  rm -rf "$E2E_TMP/mine"
}

row_ScreenshotKilledWhileWritten() {
  # An empty screenshot_0.png, as an older version left when it was cut short.
  : >"$RUN_DIR/scr/screenshot_0.png"
  GAME_PREFIX=(BANTORO_TEST_SAVE_PAUSE_MS=20000)
  start_game
  back_to_game
  open_menu
  menu_select screenshot
  send_keys Return
  wait_until 5 "the screenshot made no temporary file" \
    sh -c "ls -A '$RUN_DIR/scr' | grep -q '^\.bantoro-screenshot_0\.png\.......\$'"
  kill -9 "$GAME_PID"
  wait_game_end 5
  [ ! -e "$RUN_DIR/scr/screenshot_0.png" ] || fail "the kill left screenshot_0.png"
  log "the next start removes what the kill left; the next screenshot is number 0"
  GAME_PREFIX=()
  start_game
  back_to_game
  take_screenshot after-the-kill
  expect_entries "$RUN_DIR/scr" screenshot_0.png
  open_menu
  exit_from_menu
  expect_no_logs
}

row_LogsAreNamedPipes() {
  mkfifo "$RUN_DIR/stdout.txt" "$RUN_DIR/stderr.txt"
  start_game
  exit_from_menu
  [ -p "$RUN_DIR/stdout.txt" ] && [ -p "$RUN_DIR/stderr.txt" ] || fail "the named pipes are gone"
}

row_LogsLinkedToThePlayersFiles() {
  echo "the player's notes" >"$E2E_TMP/notes.txt"
  ln -s "$E2E_TMP/notes.txt" "$RUN_DIR/stdout.txt"
  printf '%s\n' "$OLD" >"$RUN_DIR/bantoro.cfg"
  ln "$RUN_DIR/bantoro.cfg" "$RUN_DIR/stderr.txt"
  start_game
  exit_from_menu
  [ "$(cat "$E2E_TMP/notes.txt")" = "the player's notes" ] || fail "the link's target was written"
  [ "$(cat "$RUN_DIR/bantoro.cfg")" = "$OLD" ] || fail "the settings were written over"
  [ -L "$RUN_DIR/stdout.txt" ] || fail "the link stdout.txt is gone"
  [ "$(stat -c %i "$RUN_DIR/stderr.txt")" = "$(stat -c %i "$RUN_DIR/bantoro.cfg")" ] ||
    fail "the hard link stderr.txt is gone"
  rm "$E2E_TMP/notes.txt"
}

row_ErrorLogIsAFolder() {
  mkdir "$RUN_DIR/stderr.txt"
  start_game
  exit_from_menu
  [ -d "$RUN_DIR/stderr.txt" ] || fail "the folder stderr.txt was removed"
}

# fatal_reason_on_terminal: with stone03 gone (the row takes it away) the first drawing of the
# board ends the game with status 1, and the reason reaches the terminal.
fatal_reason_on_terminal() {
  start_game
  back_to_game_expecting_the_end
  grep -qx "$STONE_REASON" "$E2E_TMP/terminal.$GAME_RUNS" ||
    fail "the terminal heard: $(cat "$E2E_TMP/terminal.$GAME_RUNS")"
}

back_to_game_expecting_the_end() {
  menu_select back
  send_keys Return
  wait_game_end 15
  [ "$GAME_STATUS" = 1 ] || fail "the game ended with status $GAME_STATUS"
}

row_FatalReasonWhenTheLogCannotBeCreated() {
  rm "$RUN_DIR/images/stone03-50x50.png"
  if is_root; then as_nobody; fi
  chmod 555 "$RUN_DIR"
  fatal_reason_on_terminal
  chmod 755 "$RUN_DIR"
}

row_FatalReasonOnAFullMedium() {
  if is_root; then
    run_folder_on_small_medium
    rm "$RUN_DIR/images/stone03-50x50.png"
    fill_medium "$RUN_DIR"
    fatal_reason_on_terminal
  else
    log "skipped: a full medium is a tmpfs, which needs root to mount"
  fi
}

row_NoDisplayAndNoDriverNamed() {
  launch_game -u DISPLAY -u SDL_VIDEODRIVER TERM=xterm
  wait_game_end 10
  [ "$GAME_STATUS" = 1 ] || fail "without a display the game ended with status $GAME_STATUS"
  grep -q "no display found" "$E2E_TMP/terminal.$GAME_RUNS" ||
    fail "the terminal heard: $(head -c 300 "$E2E_TMP/terminal.$GAME_RUNS")"
  [ ! -e "$RUN_DIR/stdout.txt" ] || fail "stdout.txt holds $(wc -c <"$RUN_DIR/stdout.txt") bytes"
}

row_AnEmptyEnvironment() {
  launch_game -i
  wait_game_end 10
  [ "$GAME_STATUS" = 1 ] || fail "with an empty environment the game ended with status $GAME_STATUS"
  grep -q "no display found" "$E2E_TMP/terminal.$GAME_RUNS" ||
    fail "the terminal heard: $(head -c 300 "$E2E_TMP/terminal.$GAME_RUNS")"
}

row_ASecondGameInTheSameFolder() {
  printf '%s\n' "$OLD" >"$RUN_DIR/bantoro.cfg"
  GAME_PREFIX=(BANTORO_TEST_SAVE_PAUSE_MS=4000)
  start_game
  menu_select save
  send_keys Return
  # (Older versions named it bantoro.cfg and six letters.)
  wait_until 5 "the save made no temporary file" \
    sh -c "ls -A '$RUN_DIR' | grep -Eq '^(\.bantoro-)?bantoro\.cfg\.......\$'"
  log "a second game while the first one saves"
  local status=0
  (cd "$RUN_DIR" && SDL_VIDEODRIVER=x11 timeout 10 ./bantoro) 2>"$E2E_TMP/second.txt" || status=$?
  [ "$status" = 1 ] || fail "the second game ended with status $status"
  grep -q "another game is running in this folder" "$E2E_TMP/second.txt" ||
    fail "the second game said: $(head -c 300 "$E2E_TMP/second.txt")"
  [ -e "$RUN_DIR/stdout.txt" ] && [ -e "$RUN_DIR/stderr.txt" ] || fail "the first game's logs are gone"
  wait_screen 10 menu --selected "$(menu_index save)" --message saved
  [ "$(cat "$RUN_DIR/bantoro.cfg")" = "$SAVED" ] || fail "the first game's save was lost"
  exit_from_menu
  GAME_PREFIX=()
  expect_run_files bantoro.cfg
}

row_HangUp() {
  start_game
  kill -HUP "$GAME_PID"
  wait_game_end 10
  [ "$GAME_STATUS" = 0 ] || fail "a hang-up ended the game with status $GAME_STATUS"
  expect_no_logs
}

row_TheDesktopExitHandsOverToNothing() {
  GAME_PREFIX=(strace -f -e trace=chdir,execve -o "$E2E_TMP/calls.txt")
  start_game
  exit_from_menu
  GAME_PREFIX=()
  ! grep -q gp2x "$E2E_TMP/calls.txt" || fail "the desktop game $(grep -m 1 gp2x "$E2E_TMP/calls.txt")"
}

row_SavedGameIsAFolder() {
  mkdir "$RUN_DIR/bantoro.sav"
  : >"$RUN_DIR/bantoro.sav/the-players"
  start_game
  back_to_game
  send_keys Return
  wait_screen 15 board --side North
  open_menu
  exit_from_menu
  [ -d "$RUN_DIR/bantoro.sav" ] && [ -e "$RUN_DIR/bantoro.sav/the-players" ] ||
    fail "the folder under the saved game's name was touched"
  expect_run_files bantoro.sav
}

row_SavedGameDamaged() {
  printf 'bantoro_save=1\npits=9,9,9\n' >"$RUN_DIR/bantoro.sav"
  local damaged
  damaged=$(cat "$RUN_DIR/bantoro.sav")
  start_game
  back_to_game
  wait_screen 15 board --side South --pits "4 4 4 4 4 4/4 4 4 4 4 4" --stones "$RUN_DIR/images"
  send_keys Return
  wait_screen 15 board --side North
  open_menu
  exit_from_menu
  [ "$(cat "$RUN_DIR/bantoro.sav.bad")" = "$damaged" ] || fail "the damaged save was not set aside"
  grep -q '^moves=a' "$RUN_DIR/bantoro.sav" || fail "no new save of the move after the damaged one"
  expect_run_files bantoro.sav.bad
}

# Last: the X server goes, and a new one is started for whatever follows.
row_TheXServerDies() {
  start_game
  kill "$XVFB_PID"
  wait "$XVFB_PID" 2>/dev/null
  XVFB_PID=""
  wait_game_end 10
  [ "$GAME_STATUS" = 1 ] || fail "after the X server died the game ended with status $GAME_STATUS"
  grep -q "connection to the X display was lost" "$E2E_TMP/terminal.$GAME_RUNS" ||
    fail "the terminal heard: $(head -c 300 "$E2E_TMP/terminal.$GAME_RUNS")"
  start_xvfb
}

# BAD_INPUT_ROWS="Name ..." runs only those rows (to show a row failing on code without its fix).
ROWS=(SettingsThroughASymbolicLink SettingsWithAHardLink SettingsOfAnotherOwnerAndMode
  SettingsWritableInAReadOnlyFolder SettingsInAReadOnlyFolder SettingsOnAFullMedium
  SettingsKilledDuringTheSave SettingsLinkedIntoAFolderOfThePlayersFiles HelpFileIsAFolder
  HelpFileIsANamedPipe StonePictureMissing BoardPictureOf8000Square BoardPictureAJpegOf8000Square
  BoardPictureAJpegOf16000Square SplashPictureAGifOf16000Square
  ScreenshotsWithoutScrAsAFileAndPastEarlierRuns ScreenshotKilledWhileWritten LogsAreNamedPipes
  LogsLinkedToThePlayersFiles ErrorLogIsAFolder FatalReasonWhenTheLogCannotBeCreated
  FatalReasonOnAFullMedium NoDisplayAndNoDriverNamed AnEmptyEnvironment
  ASecondGameInTheSameFolder HangUp TheDesktopExitHandsOverToNothing SavedGameIsAFolder
  SavedGameDamaged TheXServerDies)
[ -z "${BAD_INPUT_ROWS:-}" ] || read -r -a ROWS <<<"$BAD_INPUT_ROWS"
start_xvfb
for name in "${ROWS[@]}"; do
  row "$name"
  "row_$name"
done
log "passed"
