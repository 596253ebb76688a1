#!/usr/bin/env bash
# Every test of bantoro on a Debian machine: the unit tests, the end-to-end tests in a real
# window under Xvfb (the installed game among them), the run folder kept across installs, the
# Debian package built, checked by lintian, installed, started and removed, the ARM build's unit
# tests and its console package under qemu, the unit tests again built with AddressSanitizer and
# UBSan, two minutes of random input on the game itself built with them, short fuzzing runs of
# the settings parser and the help reader, and one game under valgrind.
set -euo pipefail
cd "$(dirname "$0")"

# GoogleTest for the unit tests; Xvfb, xdotool, Python and strace (which shows that the desktop
# game hands over to no console menu) for the end-to-end tests; the X fonts and pcf2bdf for the
# glyph table's check; clang and its runtimes (libFuzzer, the sanitizers), through Debian's
# unversioned names, for the fuzzing run; the desktop's checkers of the menu entry and the
# AppStream file, and Debian's package tools and lintian, for the installed game and its package.
TEST_PACKAGES=(libgtest-dev xvfb xdotool python3 strace xfonts-base pcf2bdf clang libclang-rt-dev
  desktop-file-utils appstream lintian dpkg-dev file)

source ./play.sh
install_missing_packages "${TEST_PACKAGES[@]}"

# The same set-up as ./play.sh: packages, the game, the run folder; then everything else that
# build/ holds: the unit tests, the benchmarks and the console cost program.
./play.sh --no-start
jobs=$(nproc)
echo "== the tests and the benchmarks"
cmake --build build -j "$jobs"

echo "== unit and end-to-end tests"
ctest --test-dir build --output-on-failure -j "$jobs"

echo "== the run folder keeps the player's files"
tests/scripts/play_keeps_player_files.sh

echo "== the Debian package: built, checked, installed, started from its menu entry, removed"
deb=$(./package.sh | tail -n 1)
tests/scripts/check_package.sh --install "$deb"

echo "== the console build under emulation"
./console.sh --test

echo "== unit tests with AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DBANTORO_SANITIZE=ON -DBANTORO_BENCH=OFF
cmake --build build-asan -j "$jobs" --target bantoro_tests bantoro_rules_tests
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs" -LE e2e

echo "== two minutes of random input on the game itself, built with the sanitizers"
cmake --build build-asan -j "$jobs" --target bantoro endgame_tables
tests/e2e/input_storm.sh build-asan/bantoro build-asan .

echo "== fuzzing the settings parser for 20 seconds"
cmake -S . -B build-fuzz -DBANTORO_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang \
  -DBANTORO_TESTS=OFF -DBANTORO_BENCH=OFF
cmake --build build-fuzz -j "$jobs" --target load_settings_fuzz
mkdir -p build-fuzz/corpus
build-fuzz/tests/fuzz/load_settings_fuzz -max_total_time=20 -dict=tests/fuzz/bantoro_cfg.dict \
  build-fuzz/corpus tests/fuzz/seeds

# One game under valgrind's memcheck, about 15 seconds.
install_missing_packages valgrind
echo "== one end-to-end game under valgrind memcheck"
tests/e2e/memcheck_game.sh build/bantoro build .

# The help reader's and the saved game reader's fuzz targets, in memory, about 25 seconds with
# their build.
echo "== fuzzing the help reader and the saved game's reader for 10 seconds each"
tools/run_fuzzers.sh 10 read_help_fuzz saved_game_fuzz

echo "== all tests passed"
