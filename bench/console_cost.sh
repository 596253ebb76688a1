#!/usr/bin/env bash
# The console cost table: ARM instructions of a level-10 move on every bench board, of a full
# redraw of the game screen and of an animation step, counted under qemu-arm by the project's
# counting plugin, with the implied times on the console's CPUs and the game's large tables.
# Called by ./console.sh --cost:
#   bench/console_cost.sh BUILD BUILD_ARMV4T SYSROOT OUT RESULTS.md
# BUILD is the package's armel build (ARMv5TE, the ARM926's code); BUILD_ARMV4T the same program
# with the game's code compiled for the first console's ARM920T (ARMv4T), linked against the
# same armel libraries.
# Each figure is the count of a run with the action repeated, less that of a run without it, so
# start-up and shut-down fall out.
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

# Milliseconds for a number of instructions at a clock in MHz.
milliseconds() {
  awk -v n="$1" -v mhz="$2" -v cpi="$CYCLES_PER_INSTRUCTION" 'BEGIN { printf "%.1f", n * cpi / (mhz * 1000) }'
}
# 1234567 as "1 234 567".
grouped() { sed ':a;s/\B[0-9]\{3\}\>/ &/;ta' <<<"$1"; }

boards=$(sed -n 's/^ *{"\([a-z0-9_]*\)", {.*/\1/p' bench/bench_boards.h)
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
