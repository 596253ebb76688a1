#!/usr/bin/env bash
# ARM instructions of a level-10 analysis (every playable pit rated) against a level-10 move on
# each bench board, the game's code compiled for the console's ARM920T (ARMv4T) and counted under
# qemu-arm by the project's counting plugin; each figure is a run with one action less a run with
# none. Needs arm-linux-gnueabi-g++ (static) and qemu-user.
#   bench/analysis/analysis_cost.sh
set -euo pipefail
cd "$(dirname "$0")/../.."
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
gcc -O2 -shared -fPIC -fvisibility=hidden -o "$out/insn.so" tools/qemu_insn_count/insn_count.c
arm-linux-gnueabi-g++ -std=c++17 -O3 -DNDEBUG -march=armv4t -marm -mfloat-abi=soft -Wno-psabi \
  -static -I. bench/analysis/analysis_cost.cpp game/*.cpp ai/*.cpp -o "$out/analysis_cost"
count() {
  qemu-arm -cpu arm926 -plugin "$out/insn.so,out=$out/count.txt" "$out/analysis_cost" "$@" >/dev/null
  cat "$out/count.txt"
}
boards=$(sed -n 's/^ *{"\([a-z0-9_]*\)", {.*/\1/p' bench/bench_boards.h)
echo "| board | move | analysis | analysis / move | ARM920T 200 MHz, analysis |"
echo "|---|---:|---:|---:|---:|"
for rules in 0 1; do
  index=0
  for board in $boards; do
    base=$(count 0 "$index" "$rules" 0)
    move=$(($(count 0 "$index" "$rules" 1) - base))
    analysis=$(($(count 1 "$index" "$rules" 1) - base))
    awk -v r="$rules" -v b="$board" -v m="$move" -v a="$analysis" 'BEGIN {
      printf "| %s, %s | %d | %d | %.2fx | %.0f ms |\n", r == 0 ? "Awari" : "Bantoro", b, m, a,
             a / m, a * 1.5 / 200000 }'
    index=$((index + 1))
  done
done
