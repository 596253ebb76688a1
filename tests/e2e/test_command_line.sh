#!/usr/bin/env bash
# The desktop game's manners: --help prints the options and --version the project's version, each
# with status 0, no display and no run folder needed; an unknown option is one line on the
# terminal and the game starts all the same, in a window named bantoro that wears the game's
# icon and can be resized; without the icon the window has none and nothing is said.
source "$(dirname "$0")/lib.sh"

install_run_folder

# word ARGUMENT: the game started with ARGUMENT from a folder without the game's files and with
# no display; its standard output in $E2E_TMP/word.out, its standard error in $E2E_TMP/word.err.
word() {
  mkdir -p "$E2E_TMP/elsewhere"
  (cd "$E2E_TMP/elsewhere" && env -u DISPLAY SDL_VIDEODRIVER=x11 "$RUN_DIR/bantoro" "$1" \
    >"$E2E_TMP/word.out" 2>"$E2E_TMP/word.err" </dev/null)
}

log "--help: the options on standard output, status 0"
word --help
status=$?
[ "$status" = 0 ] || fail "--help ended with status $status: $(cat "$E2E_TMP/word.err")"
[ ! -s "$E2E_TMP/word.err" ] || fail "--help wrote to standard error: $(cat "$E2E_TMP/word.err")"
head -n 1 "$E2E_TMP/word.out" | grep -q '^usage: bantoro ' || fail "no usage line: $(cat "$E2E_TMP/word.out")"
for option in --scale --fullscreen --help --version; do
  grep -q -- "^  $option" "$E2E_TMP/word.out" || fail "--help does not name $option"
done
[ -z "$(ls -A "$E2E_TMP/elsewhere")" ] || fail "--help left files: $(ls -A "$E2E_TMP/elsewhere")"
expect_no_logs

log "--version: bantoro and the project's version, status 0"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$E2E_BUILD/CMakeCache.txt")
[ -n "$version" ] || fail "no project version in $E2E_BUILD/CMakeCache.txt"
word --version
status=$?
[ "$status" = 0 ] || fail "--version ended with status $status: $(cat "$E2E_TMP/word.err")"
[ "$(cat "$E2E_TMP/word.out")" = "bantoro $version" ] ||
  fail "--version printed: $(cat "$E2E_TMP/word.out")"
[ ! -s "$E2E_TMP/word.err" ] || fail "--version wrote to standard error: $(cat "$E2E_TMP/word.err")"

start_xvfb
log "an unknown option: one line on the terminal, and the game plays"
GAME_ARGS=(--colour)
start_game
terminal=$E2E_TMP/terminal.$GAME_RUNS
[ "$(wc -l <"$terminal")" = 1 ] && grep -q -- '"--colour"' "$terminal" && grep -q -- "--help" "$terminal" ||
  fail "the unknown option was not told in one line naming --help: $(cat "$terminal")"
log "terminal: $(cat "$terminal")"
back_to_game
hints=$("$PYTHON" "$E2E_HERE/x11_tool.py" hints "$GAME_WINDOW")
[ "$hints" = $'icon yes\nresizable yes' ] || fail "the window's hints: $hints"
open_menu
exit_from_menu
expect_no_logs

log "without its icon the window has none, and the game says nothing of it"
rm "$RUN_DIR/icon.png"
GAME_ARGS=()
start_game
hints=$("$PYTHON" "$E2E_HERE/x11_tool.py" hints "$GAME_WINDOW")
[ "$hints" = $'icon no\nresizable yes' ] || fail "the window's hints without the icon: $hints"
[ ! -s "$E2E_TMP/terminal.$GAME_RUNS" ] || fail "the terminal heard: $(cat "$E2E_TMP/terminal.$GAME_RUNS")"
exit_from_menu
expect_no_logs
log "passed"
