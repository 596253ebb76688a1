#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for SECONDS (default 600), in memory, from
# its seed corpus and with its dictionary. What a run finds stays in build-fuzz/corpus-NAME; a
# crash is written to build-fuzz/crash-* and ends the run with a failure.
#   tools/run_fuzzers.sh [SECONDS] [load_settings_fuzz|read_help_fuzz|saved_game_fuzz ...]
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-600}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(load_settings_fuzz read_help_fuzz saved_game_fuzz)

cmake -S . -B build-fuzz -DBANTORO_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang \
  -DBANTORO_TESTS=OFF -DBANTORO_BENCH=OFF >/dev/null
cmake --build build-fuzz -j "$(nproc)" --target "${targets[@]}"

for target in "${targets[@]}"; do
  case $target in
    load_settings_fuzz) seeds=tests/fuzz/seeds dict=tests/fuzz/bantoro_cfg.dict ;;
    read_help_fuzz) seeds=tests/fuzz/help_seeds dict=tests/fuzz/help_text.dict ;;
    saved_game_fuzz) seeds=tests/fuzz/save_seeds dict= ;;
    *) echo "no fuzz target $target" >&2; exit 2 ;;
  esac
  corpus=build-fuzz/corpus-$target
  mkdir -p "$corpus"
  echo "== $target for ${seconds}s"
  "build-fuzz/tests/fuzz/$target" -max_total_time="$seconds" ${dict:+-dict="$dict"} \
    -artifact_prefix=build-fuzz/ -print_final_stats=1 "$corpus" "$seeds" 2>&1 | tail -n 12
done
