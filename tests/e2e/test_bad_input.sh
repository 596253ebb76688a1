#!/usr/bin/env bash
# Bad input, tried on the real game as a hostile player would: the settings file behind links,
# owned by another user, in a folder the game may not write, on a full medium and killed in the
# middle of its save; a help file that is a folder; a missing stone picture and an 8000 x 8000
# board picture; screenshots without scr/, with scr/ a file, on a full medium and past earlier
# runs' files. Each row checks what the player sees and that no file was lost, truncated or left
# behind. Rows that need root (another owner, a tmpfs) say so and are skipped without it.
source "$(dirname "$0")/lib.sh"

SAVED=$'bantoro_game_mode=0\nbantoro_game_rules=0\nbantoro_level=1\nbantoro_init_stones=4\nbantoro_pace=1'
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

# The run folder on a small tmpfs (root only); fill_run_folder later takes its last byte.
run_folder_on_small_medium() {
  mkdir -p "$RUN_DIR"
  mount -t tmpfs -o size=4m tmpfs "$RUN_DIR" || fail "cannot mount a tmpfs"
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
  expect_entries "$RUN_DIR" background.png bantoro board.png help.png help.txt icon.png images scr \
    splash.png "$@"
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
    sh -c "ls '$RUN_DIR' | grep -q '^bantoro\.cfg\.......\$'"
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
  expect_no_logs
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

# BAD_INPUT_ROWS="Name ..." runs only those rows (to show a row failing on code without its fix).
ROWS=(SettingsThroughASymbolicLink SettingsWithAHardLink SettingsOfAnotherOwnerAndMode
  SettingsWritableInAReadOnlyFolder SettingsInAReadOnlyFolder SettingsOnAFullMedium
  SettingsKilledDuringTheSave HelpFileIsAFolder StonePictureMissing BoardPictureOf8000Square
  ScreenshotsWithoutScrAsAFileAndPastEarlierRuns)
[ -z "${BAD_INPUT_ROWS:-}" ] || read -r -a ROWS <<<"$BAD_INPUT_ROWS"
start_xvfb
for name in "${ROWS[@]}"; do
  row "$name"
  "row_$name"
done
log "passed"
