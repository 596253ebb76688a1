#!/usr/bin/env bash
# The console cost table: ARM instructions of a level-10 move on every bench board and hard
# position, of a Master move, of a redraw of every screen, of an animation step and of the
# start-up, of a second of mixing, a move's sounds and the making of the sounds at start-up,
# counted under qemu-arm by the project's counting plugin, with the implied times on the
# console's CPUs and the game's large tables.
# Called by ./console.sh --cost:
#   bench/console_cost.sh BUILD BUILD_ARMV4T SYSROOT OUT RESULTS.md
# BUILD is the package's armel build (ARMv5TE, the ARM926's code); BUILD_ARMV4T the same program
# with the game's code compiled for the first console's ARM920T (ARMv4T), linked against the
# same armel libraries.
# Each figure is the count of a run with the action repeated, less that of a run without it, so
# start-up and shut-down fall out. The start-up is the package's game itself, started in a run
# folder of its own and counted up to its first frame and to the menu it opens first.
set -euo pipefail
build=$(realpath "$1")
build_v4t=$(realpath "$2")
sysroot=$(realpath "$3")
out=$(realpath "$4")
results=$5

# What an instruction costs, in cycles, on the console's ARM9 cores: a five-stage pipeline
# without branch prediction and with small caches; an assumption, not a measurement.
CYCLES_PER_INSTRUCTION=1.5
DRAW_REPEATS=10
SOUND_SECONDS=5

plugin=$out/plugin/libinsn_count.so
mkdir -p "$out/plugin"
gcc -O2 -shared -fPIC -fvisibility=hidden -Wall -Wextra -o "$plugin" tools/qemu_insn_count/insn_count.c

run=$out/cost-run
cmake --install "$build" --prefix "$run" >/dev/null

# Instructions executed by one run of the cost program of build $1 with the remaining arguments.
count_in() {
  local file=$out/plugin/count.txt program=$1/bench/bantoro_cost
  shift
  (cd "$run" && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
     qemu-arm -cpu arm926 -L "$sysroot" -plugin "$plugin,out=$file" \
     "$program" "$@" >"$out/plugin/last.txt")
  cat "$file"
}
# Instructions of one action: a run with it repeated $2 times less a run without it.
action_cost() {
  local dir=$1 repeats=$2
  shift 2
  local base many
  base=$(count_in "$dir" "$@" 0)
  many=$(count_in "$dir" "$@" "$repeats")
  echo $(((many - base) / repeats))
}

# The game from exec to the menu it opens after the splash: the counts at the entries of main
# (what the dynamic loader and the C runtime did before the game's first line), of the first
# present (the splash's frame) and of the menu's wait for the player (its first frame is
# presented), with how many frames were presented by then.
startup_counts() {
  local game=$build/bantoro folder=$out/startup-run file=$out/plugin/startup.txt
  rm -rf "$folder"
  cmake --install "$build" --prefix "$folder" >/dev/null
  local code main present wait
  code=$(readelf -lW "$game" | awk '$1 == "LOAD" && $7 ~ /E/ { print $3; exit }')
  main=$(arm-linux-gnueabi-nm -C "$game" | awk '$2 == "T" && $3 == "main" { print $1 }')
  present=$(arm-linux-gnueabi-nm -C "$game" | grep -m1 ' T platform_present_screen()$' | cut -d' ' -f1)
  # The menu is the first screen the loop paces (the splash takes every poll as it comes).
  wait=$(arm-linux-gnueabi-nm -C "$game" | grep -m1 ' T is_paced_input_due(' | cut -d' ' -f1)
  [ -n "$main" ] && [ -n "$present" ] && [ -n "$wait" ] ||
    { echo "console_cost: the game's symbols main, platform_present_screen or is_paced_input_due are missing" >&2; exit 1; }
  # The plugin ends the run at the menu's wait; the time limit only guards against a game that
  # never gets there.
  (cd "$folder" && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 120 \
     qemu-arm -cpu arm926 -L "$sysroot" \
     -plugin "$plugin,out=$file,code=$code,mark=$main,mark=$present,stop=$wait" "$game" \
     >/dev/null 2>&1) || true
  local kind address count entries at_main="" at_frame="" at_menu="" frames=""
  while read -r kind address count entries; do
    [ "$kind" = mark ] || continue
    case $((16#$address)) in
      $((16#$main))) at_main=$count ;;
      $((16#$present))) at_frame=$count frames=$entries ;;
      $((16#$wait))) at_menu=$count ;;
    esac
  done <"$file"
  [ -n "$at_main" ] && [ -n "$at_frame" ] && [ -n "$at_menu" ] ||
    { echo "console_cost: the game did not reach its menu under emulation" >&2; cat "$file" >&2; exit 1; }
  echo "$at_main $at_frame $at_menu $frames"
}

# Milliseconds for a number of instructions at a clock in MHz.
milliseconds() {
  awk -v n="$1" -v mhz="$2" -v cpi="$CYCLES_PER_INSTRUCTION" 'BEGIN { printf "%.1f", n * cpi / (mhz * 1000) }'
}
# 1234567 as "1 234 567".
grouped() { sed ':a;s/\B[0-9]\{3\}\>/ &/;ta' <<<"$1"; }

boards=$(sed -n 's/^ *{"\([a-z0-9_]*\)", {.*/\1/p' bench/bench_boards.h)
hard_boards=$(sed -n 's/^ *{"\([a-z0-9_]*\)", Rules::[A-Z]*, {.*/\1/p' bench/bench_boards.h)
table=$(mktemp)
{
  echo "<!-- console-cost:begin -->"
  echo "## On the console's CPU"
  echo
  echo "ARM instructions counted under \`qemu-arm -cpu arm926\` by the counting plugin in"
  echo "\`tools/qemu_insn_count/\`, Release builds: the game's code for the ARM926EJ-S (ARMv5TE, the"
  echo "package's build) and for the first console's ARM920T (ARMv4T; the libraries are Debian's"
  echo "ARMv5TE ones in both, as no C library here targets ARMv4T). Times assume"
  echo "$CYCLES_PER_INSTRUCTION cycles an instruction (an ARM9 core without branch prediction; 1.3 to"
  echo "2 is the likely range). Regenerate with \`./console.sh --cost\`."
  echo
  echo "| level-10 move | nodes | ARMv4T instructions | a node | ARM920T 200 MHz | ARMv5TE instructions | ARM926 533 MHz |"
  echo "|---|---:|---:|---:|---:|---:|---:|"
  for rules in awari bantoro; do
    for board in $boards; do
      v4t=$(action_cost "$build_v4t" 1 search "$rules" "$board")
      v5te=$(action_cost "$build" 1 search "$rules" "$board")
      nodes=$(sed -n 's/.*nodes \([0-9]*\),.*/\1/p' "$out/plugin/last.txt")
      echo "| $rules, $board | $(grouped "$nodes") | $(grouped "$v4t") | $((v4t / nodes)) |" \
           "$(milliseconds "$v4t" 200) ms | $(grouped "$v5te") | $(milliseconds "$v5te" 533) ms |"
    done
  done
  # The hard positions, each under its own rule set, and the worst of them.
  worst_v4t=0
  worst_name=
  for board in $hard_boards; do
    v4t=$(action_cost "$build_v4t" 1 search hard "$board")
    v5te=$(action_cost "$build" 1 search hard "$board")
    nodes=$(sed -n 's/.*nodes \([0-9]*\),.*/\1/p' "$out/plugin/last.txt")
    echo "| hard, $board | $(grouped "$nodes") | $(grouped "$v4t") | $((v4t / nodes)) |" \
         "$(milliseconds "$v4t" 200) ms | $(grouped "$v5te") | $(milliseconds "$v5te" 533) ms |"
    if [ "$v4t" -gt "$worst_v4t" ]; then worst_v4t=$v4t; worst_name=$board; fi
  done
  echo
  echo "The worst hard position on the first console's core: $worst_name," \
       "$(grouped "$worst_v4t") instructions ($(milliseconds "$worst_v4t" 200) ms at 200 MHz)."
  echo
  echo "Master (level 11), whose budget of moves is \`MASTER_NODE_BUDGET\` (ai/master_search.h), the"
  echo "endgame tables read beforehand; endgame_a is a board of 16 seeds whose lines reach the tables:"
  echo
  echo "| Master move | nodes | depth | ARMv4T instructions | a node | ARM920T 200 MHz | ARMv5TE instructions | ARM926 533 MHz |"
  echo "|---|---:|---:|---:|---:|---:|---:|---:|"
  for rules in awari bantoro; do
    for board in $boards endgame_a; do
      v4t=$(action_cost "$build_v4t" 1 master "$rules" "$board")
      v5te=$(action_cost "$build" 1 master "$rules" "$board")
      nodes=$(sed -n 's/.*nodes \([0-9]*\),.*/\1/p' "$out/plugin/last.txt")
      depth=$(sed -n 's/.*depth \([0-9]*\),.*/\1/p' "$out/plugin/last.txt")
      echo "| $rules, $board | $(grouped "$nodes") | $depth | $(grouped "$v4t") | $((v4t / nodes)) |" \
           "$(milliseconds "$v4t" 200) ms | $(grouped "$v5te") | $(milliseconds "$v5te" 533) ms |"
    done
  done
  echo
  echo "| first Master move of a rule set: its table read and checked | ARMv4T instructions | ARM920T 200 MHz |"
  echo "|---|---:|---:|"
  for rules in awari bantoro; do
    v4t=$(action_cost "$build_v4t" 1 tables "$rules")
    echo "| $rules | $(grouped "$v4t") | $(milliseconds "$v4t" 200) ms |"
  done
  echo
  echo "| screen | ARMv4T instructions | ARM920T 200 MHz | ARMv5TE instructions | ARM926 533 MHz |"
  echo "|---|---:|---:|---:|---:|"
  for action in redraw step save; do
    v4t=$(action_cost "$build_v4t" "$DRAW_REPEATS" "$action")
    v5te=$(action_cost "$build" "$DRAW_REPEATS" "$action")
    case $action in
      redraw) label="full redraw of the board screen" ;;
      step) label="animation step (redraw and present; its 300 ms pause not counted)" ;;
      save) label="save after a move (bantoro.sav of a 40-move game, careful replace; the card's own time not counted)" ;;
    esac
    echo "| $label | $(grouped "$v4t") | $(milliseconds "$v4t" 200) ms |" \
         "$(grouped "$v5te") | $(milliseconds "$v5te" 533) ms |"
  done
  # Every other screen the cost program knows, redrawn and presented.
  screens=$(cd "$run" && qemu-arm -cpu arm926 -L "$sysroot" "$build/bench/bantoro_cost" screens)
  while IFS=$'\t' read -r name label; do
    v4t=$(action_cost "$build_v4t" "$DRAW_REPEATS" screen "$name")
    v5te=$(action_cost "$build" "$DRAW_REPEATS" screen "$name")
    [ "$name" = splash ] && splash_draw=$v5te
    [ "$name" = menu ] && menu_draw=$v5te
    echo "| $label | $(grouped "$v4t") | $(milliseconds "$v4t" 200) ms |" \
         "$(grouped "$v5te") | $(milliseconds "$v5te" 533) ms |"
  done <<<"$screens"
  echo
  read -r at_main at_frame at_menu frames <<<"$(startup_counts)"
  splash_frames=$((frames - 1))
  decode_icon=$(action_cost "$build" 2 decode icon)
  decode_splash=$(action_cost "$build" 2 decode splash)
  decode_background=$(action_cost "$build" 2 decode background)
  frame_decoding=$((decode_icon + decode_splash))
  frame_drawing=$splash_draw
  menu_decoding=$((frame_decoding + decode_background))
  menu_drawing=$((splash_frames * splash_draw + menu_draw))
  echo "The start-up of the package's game (ARMv5TE), run in a fresh run folder on SDL's dummy"
  echo "drivers: from exec to its first frame (the splash presented) and to the menu it opens"
  echo "after the splash (its first frame presented; the splash's 50 polls and waits included)."
  echo "Loading is what runs before the game's \`main\` (the dynamic loader, which resolves the"
  echo "libraries, and the C runtime's start); decoding the pictures read from their files and"
  echo "made ready to show (the window's icon, which the console does not show, the splash and"
  echo "the menu's background; counted alone by \`bantoro_cost decode\`); drawing the frames"
  echo "(the splash $splash_frames time(s), then the menu; counted alone as in the table above);"
  echo "the rest is SDL's start, the logs, the settings and the game's own set-up."
  echo
  echo "| start-up | instructions | loading | decoding | drawing | the rest | ARM926 533 MHz | ARM920T 200 MHz |"
  echo "|---|---:|---:|---:|---:|---:|---:|---:|"
  echo "| exec to the first frame | $(grouped "$at_frame") | $(grouped "$at_main") |" \
       "$(grouped "$frame_decoding") | $(grouped "$frame_drawing") |" \
       "$(grouped "$((at_frame - at_main - frame_decoding - frame_drawing))") |" \
       "$(milliseconds "$at_frame" 533) ms | $(milliseconds "$at_frame" 200) ms |"
  echo "| exec to the menu | $(grouped "$at_menu") | $(grouped "$at_main") |" \
       "$(grouped "$menu_decoding") | $(grouped "$menu_drawing") |" \
       "$(grouped "$((at_menu - at_main - menu_decoding - menu_drawing))") |" \
       "$(milliseconds "$at_menu" 533) ms | $(milliseconds "$at_menu" 200) ms |"
  echo
  echo "Decoding alone: the splash $(grouped "$decode_splash"), the menu's background" \
       "$(grouped "$decode_background"), the window's icon $(grouped "$decode_icon") instructions."
  echo
  echo "| sound | ARMv4T instructions | ARM920T 200 MHz | ARMv5TE instructions | ARM926 533 MHz |"
  echo "|---|---:|---:|---:|---:|"
  for action in mix move_sounds make_sounds; do
    case $action in
      mix) repeats=$SOUND_SECONDS; label="a second of mixing, two sounds on every sample (22 050 Hz, 512-sample buffers)" ;;
      move_sounds) repeats=$DRAW_REPEATS; label="a four-seed move's sounds: its cues, its voices, their mixing until silent" ;;
      make_sounds) repeats=1; label="making every sound, once at start-up" ;;
    esac
    v4t=$(action_cost "$build_v4t" "$repeats" "$action")
    v5te=$(action_cost "$build" "$repeats" "$action")
    echo "| $label | $(grouped "$v4t") | $(milliseconds "$v4t" 200) ms |" \
         "$(grouped "$v5te") | $(milliseconds "$v5te" 533) ms |"
  done
  echo
  echo "The game's static tables of 1 KB or more (\`arm-linux-gnueabi-nm --size-sort -S\` on the"
  echo "game's own code, \`libbantoro_rules.a\` and \`libbantoro_core.a\`), beside the ARM920T's 16 KB"
  echo "data cache:"
  echo
  echo "| table | bytes | of a 16 KB data cache |"
  echo "|---|---:|---:|"
  arm-linux-gnueabi-nm --size-sort -S -C "$build/libbantoro_rules.a" "$build/libbantoro_core.a" \
      2>/dev/null |
    awk 'NF >= 4 && $3 ~ /^[bBdDrR]$/' |
    while read -r _ size _ name; do
      bytes=$((16#$size))
      [ "$bytes" -ge 1024 ] || continue
      echo "| \`$name\` | $(grouped "$bytes") | $((bytes * 100 / 16384)) % |"
    done | sort -t'|' -k3 -r -n
  echo "<!-- console-cost:end -->"
} >"$table"

# The table replaces its earlier version in the results, or is added at their end.
if grep -q '<!-- console-cost:begin -->' "$results"; then
  awk -v table="$table" '
    /<!-- console-cost:begin -->/ { while ((getline line < table) > 0) print line; skip = 1; next }
    /<!-- console-cost:end -->/ { skip = 0; next }
    !skip' "$results" >"$results.new"
  mv "$results.new" "$results"
else
  { echo; cat "$table"; } >>"$results"
fi
cat "$table"
rm -f "$table"
