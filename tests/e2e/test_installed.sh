#!/usr/bin/env bash
# Installed with `cmake --install --prefix`, the game started from another folder finds its data
# in PREFIX/share/bantoro and keeps the player's files in the XDG folders of the home it is
# given: "Save config" writes $XDG_CONFIG_HOME/bantoro/bantoro.cfg, a screenshot lands in
# $XDG_DATA_HOME/bantoro/screenshots, a second game with the same files is refused, and nothing
# is written into the prefix or the start folder. Without a home, or with a folder that cannot
# be made, it says so in a line and plays without saving; the executable moved out of its prefix
# alone names the picture it misses.
source "$(dirname "$0")/lib.sh"

PREFIX=$E2E_TMP/prefix
cmake --install "$E2E_BUILD" --prefix "$PREFIX" >"$E2E_TMP/install.log" 2>&1 ||
  fail "cmake --install failed: $(tail -n 3 "$E2E_TMP/install.log")"
for file in bin/bantoro share/bantoro/board.png share/bantoro/help.txt share/bantoro/icon.png \
  share/applications/bantoro.desktop share/metainfo/org.bantoro.bantoro.metainfo.xml \
  share/man/man6/bantoro.6.gz share/icons/hicolor/256x256/apps/bantoro.png; do
  [ -e "$PREFIX/$file" ] || fail "the prefix has no $file"
done
[ ! -e "$PREFIX/share/bantoro/scr" ] || fail "the prefix has a screenshot folder"
cmp -s "$PREFIX/share/bantoro/icon.png" "$PREFIX/share/icons/hicolor/32x32/apps/bantoro.png" ||
  fail "the window's icon is not the menu's 32 x 32 icon"
# Every name, size, time and mode: a file written, or a folder made, in the prefix shows.
fingerprint() { find "$1" -printf '%p %s %T@ %m\n' | sort | md5sum; }
installed=$(fingerprint "$PREFIX")

HOME_DIR=$E2E_TMP/home
ELSEWHERE=$E2E_TMP/elsewhere
mkdir -p "$HOME_DIR" "$ELSEWHERE"
CONFIG=$HOME_DIR/config
DATA=$HOME_DIR/data
STATE=$HOME_DIR/state
GAME_EXE=$PREFIX/bin/bantoro
GAME_CWD=$ELSEWHERE
GAME_PREFIX=(env HOME="$HOME_DIR" XDG_CONFIG_HOME="$CONFIG" XDG_DATA_HOME="$DATA"
  XDG_STATE_HOME="$STATE")
SHOT_FOLDER=$DATA/bantoro/screenshots
start_xvfb

log "the installed game, started elsewhere, shows its menu and saves into the XDG folders"
start_game
for folder in "$CONFIG/bantoro" "$DATA/bantoro" "$SHOT_FOLDER" "$STATE/bantoro"; do
  [ -d "$folder" ] || fail "no folder $folder"
  [ "$(stat -c %a "$folder")" = 700 ] || fail "$folder has mode $(stat -c %a "$folder")"
done
menu_select save
send_keys Return
wait_screen 5 menu --selected "$(menu_index save)" --message saved
wait_until 5 "no bantoro.cfg after Save config" test -s "$CONFIG/bantoro/bantoro.cfg"
grep -q '^bantoro_level=' "$CONFIG/bantoro/bantoro.cfg" ||
  fail "bantoro.cfg holds: $(cat "$CONFIG/bantoro/bantoro.cfg")"
back_to_game
take_screenshot installed
[ -s "$SHOT_FOLDER/screenshot_0.png" ] || fail "no screenshot in $SHOT_FOLDER"

log "a second game with the same files is refused"
first_pid=$GAME_PID
first_runs=$GAME_RUNS
launch_game SDL_VIDEODRIVER=x11 "${GAME_PREFIX[@]}"
wait_game_end 10
[ "$GAME_STATUS" = 1 ] || fail "the second game ended with status $GAME_STATUS"
grep -q "another game is running" "$E2E_TMP/terminal.$GAME_RUNS" ||
  fail "the second game said: $(cat "$E2E_TMP/terminal.$GAME_RUNS")"
refused_runs=$GAME_RUNS
GAME_PID=$first_pid
GAME_RUNS=$first_runs
open_menu
exit_from_menu
GAME_RUNS=$refused_runs
[ "$(fingerprint "$PREFIX")" = "$installed" ] || fail "the game wrote into its prefix"
[ -z "$(ls -A "$ELSEWHERE")" ] || fail "the game left files in the start folder: $(ls -A "$ELSEWHERE")"
for file in "$STATE/bantoro/stdout.txt" "$STATE/bantoro/stderr.txt"; do
  [ ! -e "$file" ] || fail "$file was left behind: $(head -c 300 "$file")"
done
[ ! -e "$HOME_DIR/.config" ] && [ ! -e "$HOME_DIR/.local" ] ||
  fail "the game used the home's default folders though the XDG variables were set"

log "the defaults under HOME when the XDG variables are unset or relative"
GAME_PREFIX=(env -u XDG_CONFIG_HOME -u XDG_STATE_HOME HOME="$HOME_DIR" XDG_DATA_HOME=relative)
start_game
menu_select save
send_keys Return
wait_screen 5 menu --selected "$(menu_index save)" --message saved
exit_from_menu
[ -s "$HOME_DIR/.config/bantoro/bantoro.cfg" ] || fail "no ~/.config/bantoro/bantoro.cfg"
[ -d "$HOME_DIR/.local/share/bantoro/screenshots" ] || fail "no ~/.local/share/bantoro/screenshots"
[ -d "$HOME_DIR/.local/state/bantoro" ] || fail "no ~/.local/state/bantoro"
[ ! -e "$ELSEWHERE/relative" ] || fail "a relative XDG_DATA_HOME was taken"

log "without HOME: one line on the terminal, the game plays and saves nothing"
GAME_PREFIX=(env -u HOME -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u XDG_STATE_HOME)
start_game
terminal=$E2E_TMP/terminal.$GAME_RUNS
grep -q "^bantoro: HOME is not set" "$terminal" || fail "the terminal heard: $(cat "$terminal")"
log "terminal: $(cat "$terminal")"
menu_select save
send_keys Return
wait_screen 5 menu --selected "$(menu_index save)" --message refused
exit_from_menu
[ -z "$(ls -A "$ELSEWHERE")" ] || fail "the game left files in the start folder: $(ls -A "$ELSEWHERE")"
[ "$(fingerprint "$PREFIX")" = "$installed" ] || fail "the game wrote into its prefix"

log "a settings folder that cannot be made: one line, the game plays, the rest is saved"
echo "a file where a folder should be" >"$E2E_TMP/not-a-folder"
GAME_PREFIX=(env HOME="$HOME_DIR" XDG_CONFIG_HOME="$E2E_TMP/not-a-folder" XDG_DATA_HOME="$DATA"
  XDG_STATE_HOME="$STATE")
start_game
terminal=$E2E_TMP/terminal.$GAME_RUNS
grep -qF "bantoro: cannot make the folder $E2E_TMP/not-a-folder/bantoro" "$terminal" ||
  fail "the terminal heard: $(cat "$terminal")"
log "terminal: $(cat "$terminal")"
menu_select save
send_keys Return
wait_screen 5 menu --selected "$(menu_index save)" --message refused
back_to_game
SHOT_COUNTER=1
take_screenshot saved-anyway
open_menu
exit_from_menu

log "the executable alone, moved out of its prefix: the line names what it misses"
mkdir -p "$E2E_TMP/alone"
cp "$PREFIX/bin/bantoro" "$E2E_TMP/alone/bantoro"
GAME_EXE=$E2E_TMP/alone/bantoro
launch_game SDL_VIDEODRIVER=x11 HOME="$HOME_DIR"
wait_game_end 10
[ "$GAME_STATUS" = 1 ] || fail "alone the game ended with status $GAME_STATUS"
terminal=$E2E_TMP/terminal.$GAME_RUNS
[ "$(wc -l <"$terminal")" = 1 ] || fail "the terminal was not told one line: $(cat "$terminal")"
grep -q "board.png is missing" "$terminal" || fail "the line names no file: $(cat "$terminal")"
log "terminal: $(cat "$terminal")"

log "the prefix moved elsewhere still finds its data"
mv "$PREFIX" "$E2E_TMP/moved"
GAME_EXE=$E2E_TMP/moved/bin/bantoro
GAME_PREFIX=(env HOME="$HOME_DIR" XDG_CONFIG_HOME="$CONFIG" XDG_DATA_HOME="$DATA"
  XDG_STATE_HOME="$STATE")
start_game
exit_from_menu
log "passed"
