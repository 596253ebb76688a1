# Shared by the end-to-end scripts, which source it with their three arguments: the game binary,
# the build folder and the source folder. It installs the run folder into a temporary folder,
# starts a private Xvfb, starts the game there, drives it with xdotool and reads what it shows,
# and takes everything down again on every way out of the script.
#
# E2E_KEEP=1 keeps the temporary folder (logs, screenshots, grabs) for a look afterwards.

set -u -o pipefail

E2E_BIN=${1:?game binary}
E2E_BUILD=${2:?build folder}
: "${3:?source folder}"  # not needed: the run folder is installed from the build folder
E2E_HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
E2E_NAME=$(basename "$0" .sh)
E2E_TMP=$(mktemp -d "${TMPDIR:-/tmp}/bantoro-$E2E_NAME.XXXXXX")
RUN_DIR=$E2E_TMP/run
LOOKS=$E2E_TMP/looks.json

XVFB_PID=""
GAME_PID=""
GAME_WATCHER=""    # the subshell that waits for the game and writes down its status
GAME_WINDOW=""
GAME_STATUS=""
GAME_RUNS=0
# The menu's items in their order, by the names the scripts select them by.
MENU_ITEMS=(mode rules stones level pace sound screenshot help analysis review tally new-game resign
  back save exit)
MENU_SEL=13        # the menu opens on "Back to game" at every start of the game
SHOT_COUNTER=0     # the number of the game's next screenshot file
SHOT=""            # the path of the last screenshot taken
GAME_PREFIX=()     # a command the game runs under (another user, valgrind), set by a script
GAME_EXE=""        # the game to start; the run folder's when empty
SHOT_FOLDER=""     # where the game's screenshots land; the run folder's scr/ when empty

e2e_cleanup() {
  local status=$?
  if [ -n "$GAME_PID" ] && kill -0 "$GAME_PID" 2>/dev/null; then
    kill "$GAME_PID" 2>/dev/null
    sleep 0.2
    kill -9 "$GAME_PID" 2>/dev/null
  fi
  [ -z "$GAME_WATCHER" ] || wait "$GAME_WATCHER" 2>/dev/null
  if [ -n "$XVFB_PID" ]; then
    kill "$XVFB_PID" 2>/dev/null
    wait "$XVFB_PID" 2>/dev/null
  fi
  if [ "${E2E_KEEP:-0}" = 1 ]; then
    echo "kept: $E2E_TMP"
  else
    rm -rf "$E2E_TMP"
  fi
  exit "$status"
}
trap e2e_cleanup EXIT
trap 'exit 130' INT TERM

log() { echo "[$E2E_NAME] $*"; }

# Ends the script as failed, after showing what the game left behind.
fail() {
  echo "FAIL [$E2E_NAME]: $*" >&2
  local file
  for file in stderr.txt stdout.txt; do
    if [ -s "$RUN_DIR/$file" ]; then
      echo "--- $file:" >&2
      head -c 2000 "$RUN_DIR/$file" >&2
    fi
  done
  exit 1
}

# wait_until SECONDS MESSAGE COMMAND...: runs COMMAND until it succeeds; fails after SECONDS.
wait_until() {
  local limit=$1 message=$2
  shift 2
  local deadline=$((SECONDS + limit))
  until "$@" >/dev/null 2>&1; do
    [ "$SECONDS" -lt "$deadline" ] || fail "$message (after ${limit}s)"
    sleep 0.05
  done
}

# The system's python where there is one: a version manager's shim costs a tenth of a second a
# call, and the checks are called in polling loops.
if [ -x /usr/bin/python3 ]; then PYTHON=/usr/bin/python3; else PYTHON=python3; fi
png() { "$PYTHON" "$E2E_HERE/png_tool.py" "$@"; }
check_screen() { "$PYTHON" "$E2E_HERE/screen_check.py" "$@"; }

install_run_folder() {
  [ -x "$E2E_BIN" ] || fail "no game binary at $E2E_BIN"
  cmake --install "$E2E_BUILD" --prefix "$RUN_DIR" --component run_folder \
    >"$E2E_TMP/install.log" 2>&1 ||
    fail "cmake --install failed: $(tail -n 3 "$E2E_TMP/install.log")"
  [ -x "$RUN_DIR/bantoro" ] || fail "the run folder has no bantoro"
  [ -d "$RUN_DIR/scr" ] || fail "the run folder has no scr/"
}

# A private X server on a free display, 16 bits deep like the console's screen, so that the
# window holds the game's own 5-6-5 pixels. No reset: the server would otherwise restart, and
# refuse clients for a moment, each time its last client leaves (between two runs of the game).
XVFB_SCREEN=400x300x16  # width x height x depth of the private X server's screen

# try_start_xvfb: starts the private X server with XVFB_SCREEN; false when this Xvfb refuses
# that screen (a depth it does not offer).
try_start_xvfb() {
  local number_file=$E2E_TMP/display
  rm -f "$number_file"
  Xvfb -displayfd 3 -screen 0 "$XVFB_SCREEN" -nolisten tcp -noreset 3>"$number_file" \
    >"$E2E_TMP/xvfb.log" 2>&1 &
  XVFB_PID=$!
  local deadline=$((SECONDS + 10))
  until grep -q '^[0-9]' "$number_file" 2>/dev/null; do
    if ! kill -0 "$XVFB_PID" 2>/dev/null; then
      wait "$XVFB_PID" 2>/dev/null
      XVFB_PID=""
      return 1
    fi
    [ "$SECONDS" -lt "$deadline" ] || fail "Xvfb did not start (after 10s)"
    sleep 0.05
  done
  DISPLAY=":$(head -n 1 "$number_file")"
  export DISPLAY
  wait_until 10 "Xvfb takes no clients on $DISPLAY" xdotool getmouselocation
}

start_xvfb() {
  try_start_xvfb || fail "Xvfb refused the screen $XVFB_SCREEN: $(tail -n 3 "$E2E_TMP/xvfb.log")"
}

# Takes the private X server down, so that a script can start another of another kind.
stop_xvfb() {
  [ -n "$XVFB_PID" ] || return 0
  kill "$XVFB_PID" 2>/dev/null
  wait "$XVFB_PID" 2>/dev/null
  XVFB_PID=""
}

GAME_ARGS=()   # the game's command line
GAME_CWD=""    # the folder the game is started from; the run folder when empty

# Starts the game (from GAME_CWD, with GAME_ARGS); its exit status lands in $E2E_TMP/status.N,
# what it writes on the terminal's standard error in $E2E_TMP/terminal.N.
launch_game() {
  GAME_RUNS=$((GAME_RUNS + 1))
  local status_file=$E2E_TMP/status.$GAME_RUNS
  rm -f "$E2E_TMP/pid"
  (
    cd "${GAME_CWD:-$RUN_DIR}" || exit 1
    # The machine's own sound card, if any, stays out of the tests unless a script names a
    # driver among its arguments: SDL's dummy one plays nothing and needs nothing.
    export SDL_AUDIODRIVER=dummy
    env "$@" "${GAME_EXE:-$RUN_DIR/bantoro}" "${GAME_ARGS[@]}" </dev/null 2>"$E2E_TMP/terminal.$GAME_RUNS" &
    echo $! >"$E2E_TMP/pid"
    wait $!
    echo $? >"$status_file"
  ) &
  GAME_WATCHER=$!
  wait_until 5 "the game did not start" test -s "$E2E_TMP/pid"
  GAME_PID=$(cat "$E2E_TMP/pid")
  GAME_STATUS=""
}

# Starts the game under Xvfb, finds its window and ends the splash with SELECT (Tab); returns
# when the options menu shows with its selection on "Back to game".
start_game() {
  launch_game SDL_VIDEODRIVER=x11 "${GAME_PREFIX[@]}"
  MENU_SEL=$(menu_index back)
  SHOT_COUNTER=0
  local deadline=$((SECONDS + 15))
  GAME_WINDOW=""
  while [ -z "$GAME_WINDOW" ]; do
    game_is_running || fail "the game ended before its window showed"
    [ "$SECONDS" -lt "$deadline" ] || fail "no window named bantoro"
    GAME_WINDOW=$(xdotool search --name '^bantoro$' 2>/dev/null | head -n 1)
    [ -n "$GAME_WINDOW" ] || sleep 0.05
  done
  focus_game
  send_keys Tab
  wait_menu
}

# Keyboard input goes by XTEST to the focused window; without a window manager the tests give
# the focus themselves.
focus_game() {
  xdotool windowfocus "$GAME_WINDOW" 2>/dev/null
  xdotool mousemove --window "$GAME_WINDOW" 316 236
}

game_is_running() {
  [ ! -s "$E2E_TMP/status.$GAME_RUNS" ]
}

# wait_game_end SECONDS: waits for the game to end and sets GAME_STATUS.
wait_game_end() {
  wait_until "$1" "the game did not end" test -s "$E2E_TMP/status.$GAME_RUNS"
  GAME_STATUS=$(cat "$E2E_TMP/status.$GAME_RUNS")
  GAME_PID=""
}

# Keys with a gap that the menu and the help viewer take one by one (they act on every change
# of the held set).
send_keys() {
  xdotool key --delay 60 "$@"
}

# move_cursor south|north KEY...: steps the cursor of the side to move, one key at a time: each
# step waits for the arrow to move.
move_cursor() {
  local y
  case $1 in south) y=156 ;; north) y=44 ;; *) fail "move_cursor: no side $1" ;; esac
  shift
  local key
  for key in "$@"; do
    grab "$E2E_TMP/cursor-before.png"
    send_keys "$key"
    wait_region_change "$E2E_TMP/cursor-before.png" 10 "$y" 301 12
  done
}

# tap X Y: a short touch on the screen (the mouse), as the game's tap recognition wants it:
# no travel, released within 400 ms.
tap() {
  xdotool mousemove --window "$GAME_WINDOW" "$1" "$2"
  sleep 0.05
  xdotool mousedown 1
  sleep 0.15
  xdotool mouseup 1
  sleep 0.05
  xdotool mousemove --window "$GAME_WINDOW" 316 236
}

# Where the window shows the game's picture, as "S,X,Y" (enlarged S times, its corner at X, Y);
# empty for a window of the picture's own size. The grabs and checks below read the picture
# there, one window pixel for each of the game's.
PICTURE_PLACE=""
place_args() { [ -z "$PICTURE_PLACE" ] || echo "--place $PICTURE_PLACE"; }

# grab OUT.png: the game's picture as the window shows it now.
grab() {
  "$PYTHON" "$E2E_HERE/x11_tool.py" grab "$GAME_WINDOW" "$1" $PICTURE_PLACE
}

# grab_window OUT.png: the whole window, enlarged picture and border alike.
grab_window() {
  "$PYTHON" "$E2E_HERE/x11_tool.py" grab "$GAME_WINDOW" "$1"
}

# window_size: "W H" of the game's window.
window_size() {
  xdotool getwindowgeometry --shell "$GAME_WINDOW" | grep -E '^(WIDTH|HEIGHT)=' |
    cut -d= -f2 | paste -sd' '
}

# expect_enlarged SHOT WINDOW.png FACTOR [X Y]: the whole window grab is the screenshot enlarged
# FACTOR times with its corner at (X, Y), every pixel, and black all round it.
expect_enlarged() {
  "$PYTHON" - "$1" "$2" "$3" "${4:-0}" "${5:-0}" "$E2E_HERE" <<'PY' ||
import sys
sys.dont_write_bytecode = True
sys.path.insert(0, sys.argv[6])
import png_tool
shot, grab = png_tool.read_png(sys.argv[1]), png_tool.read_png(sys.argv[2])
factor, left, top = (int(v) for v in sys.argv[3:6])
right, bottom = left + shot.width * factor, top + shot.height * factor
if right > grab.width or bottom > grab.height:
    sys.exit("the window is %d x %d, the picture needs %d x %d" % (grab.width, grab.height, right, bottom))
black = bytes(3)
for y in range(grab.height):
    row = grab.rows[y]
    inside_y = top <= y < bottom
    source = shot.rows[(y - top) // factor] if inside_y else None
    for x in range(grab.width):
        if inside_y and left <= x < right:
            sx = (x - left) // factor
            if row[x * 3:x * 3 + 3] != source[sx * 3:sx * 3 + 3]:
                sys.exit("pixel %d,%d differs from the picture's %d,%d" % (x, y, sx, (y - top) // factor))
        elif row[x * 3:x * 3 + 3] != black:
            sys.exit("pixel %d,%d of the border is not black" % (x, y))
PY
    fail "the window is not the screenshot enlarged $3 times at (${4:-0}, ${5:-0})"
}

# screen_is KIND ARGS...: grabs the window into $E2E_TMP/poll.png and checks it with
# screen_check.py.
screen_is() {
  check_screen "$E2E_TMP/poll.png" "$@" --window "$GAME_WINDOW" $(place_args)
}

# wait_screen SECONDS KIND ARGS...: polls the window until screen_check.py accepts it; on a
# time-out shows why the last grab was refused.
wait_screen() {
  local limit=$1
  shift
  local deadline=$((SECONDS + limit))
  until screen_is "$@" --quiet; do
    game_is_running || fail "the game ended with status $(cat "$E2E_TMP/status.$GAME_RUNS")" \
      "while the test waited for: $*"
    if [ "$SECONDS" -ge "$deadline" ]; then
      cp "$E2E_TMP/poll.png" "$E2E_TMP/timeout-$(date +%s).png" 2>/dev/null
      check_screen "$E2E_TMP/poll.png" "$@" >&2
      fail "the window did not show: $*"
    fi
    sleep 0.05
  done
}

wait_menu() { wait_screen 10 menu --selected "$MENU_SEL"; }

# watch_screen SECONDS KIND ARGS...: for what shows only for a moment (a screenshot's result):
# one process grabs the window again and again until screen_check.py accepts it.
watch_screen() {
  local limit=$1
  shift
  check_screen "$E2E_TMP/poll.png" "$@" --window "$GAME_WINDOW" $(place_args) \
    --until "$limit" >&2 || fail "the window did not show: $*"
}

region_differs() {
  grab "$E2E_TMP/poll.png" &&
    [ "$(png digest "$1" "${@:2}")" != "$(png digest "$E2E_TMP/poll.png" "${@:2}")" ]
}

# wait_region_change BEFORE.png X Y W H: polls the window until that region differs from BEFORE.
wait_region_change() {
  wait_until 5 "the window did not change at $*" region_differs "$@"
}

# menu_index NAME: the place of the item of that name in MENU_ITEMS.
menu_index() {
  local i
  for i in "${!MENU_ITEMS[@]}"; do
    [ "${MENU_ITEMS[$i]}" = "$1" ] && { echo "$i"; return 0; }
  done
  fail "no menu item named $1"
}

# menu_select NAME: moves the menu's selection to that item by the shorter way round.
menu_select() {
  local target down up i keys=() count=${#MENU_ITEMS[@]}
  target=$(menu_index "$1")
  down=$(((target - MENU_SEL + count) % count))
  up=$(((MENU_SEL - target + count) % count))
  if [ "$down" -le "$up" ]; then
    for ((i = 0; i < down; i++)); do keys+=(Down); done
  else
    for ((i = 0; i < up; i++)); do keys+=(Up); done
  fi
  [ ${#keys[@]} -eq 0 ] || send_keys "${keys[@]}"
  MENU_SEL=$target
  wait_menu
}

# Opens the menu from the board with START (Escape).
open_menu() {
  send_keys Escape
  wait_menu
}

# back_to_game: "Back to game" from the open menu; returns once the board shows.
back_to_game() {
  menu_select back
  send_keys Return
  wait_screen 10 board
}

# take_screenshot NAME: the game's own screenshot of the board by the menu's "Save Screenshot",
# from the board; copied to $E2E_TMP/NAME.png and named by SHOT.
take_screenshot() {
  local file=${SHOT_FOLDER:-$RUN_DIR/scr}/screenshot_$SHOT_COUNTER.png
  rm -f "$file"
  open_menu
  menu_select screenshot
  send_keys Return
  wait_until 10 "no $file" png check "$file"
  SHOT=$E2E_TMP/$1.png
  cp "$file" "$SHOT"
  SHOT_COUNTER=$((SHOT_COUNTER + 1))
  # The result shows under the score line for a second; input waits until it has gone.
  watch_screen 10 notice --notice saved
  wait_screen 10 board --notice none
}

# exit_from_menu: "Exit" and its confirmation with X; the game must end with status 0.
exit_from_menu() {
  menu_select exit
  send_keys x
  wait_screen 5 menu --selected "$(menu_index exit)" --message confirm
  send_keys x
  wait_game_end 10
  [ "$GAME_STATUS" = 0 ] || fail "the confirmed exit ended with status $GAME_STATUS"
}

# Both logs stay only when something was written to them.
expect_no_logs() {
  local file
  for file in stdout.txt stderr.txt; do
    [ ! -e "$RUN_DIR/$file" ] || fail "$file was left behind: $(head -c 300 "$RUN_DIR/$file")"
  done
}
