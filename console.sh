#!/usr/bin/env bash
# bantoro for the ARM handheld: the console package, its tests under emulation, and what the
# computer and the screen cost on the console's CPU.
#   ./console.sh           builds for armel (ARMv5TE, soft float) and makes
#                          build-console/bantoro-console.zip, a folder to copy onto the card
#   ./console.sh --test    the unit tests built for armel and run under qemu-arm -cpu arm926,
#                          the game's sources compiled for the ARM920T (ARMv4T), and the package
#                          started under emulation
#   ./console.sh --cost    counts ARM instructions and rewrites the console table of
#                          bench/RESULTS.md
# With a console SDK instead of Debian's cross compilers:
#   CROSS_PREFIX=/opt/sdk/bin/arm-linux- SYSROOT=/opt/sdk/sysroot ./console.sh
# CROSS_PREFIX is the compilers' name up to "g++"; SYSROOT holds the SDK's SDL 1.2, SDL_image
# 1.2 and libpng (with their pkg-config files). SDK_COMPILER_SYSROOT=1 also hands SYSROOT to the
# compiler as --sysroot, for an SDK compiler that finds its C library only that way.
# Without an SDK the libraries are linked into the executable: SDL built from Debian's source
# for the frame buffer (tools/build_console_libraries.sh, kept in build-console/static-armel),
# so the package needs nothing of the console but its C library.
set -euo pipefail
cd "$(dirname "$0")"
source ./play.sh

mode=package
case "${1:-}" in
  "") ;;
  --test) mode=test ;;
  --cost) mode=cost ;;
  *) echo "usage: ./console.sh [--test | --cost]" >&2; exit 2 ;;
esac

out=build-console
jobs=$(nproc)
mkdir -p "$out"
out=$(cd "$out" && pwd)

if [ -n "${CROSS_PREFIX:-}" ] || [ -n "${SYSROOT:-}" ]; then
  : "${CROSS_PREFIX:?CROSS_PREFIX is needed with SYSROOT: the SDK compilers' prefix}"
  : "${SYSROOT:?SYSROOT is needed with CROSS_PREFIX: the SDK's folder of libraries}"
  command -v "${CROSS_PREFIX}g++" >/dev/null ||
    { echo "console: ${CROSS_PREFIX}g++ not found" >&2; exit 1; }
  prefix=$CROSS_PREFIX
  sysroot=$(cd "$SYSROOT" && pwd)
  libraries=$sysroot
  build=$out/sdk
else
  # Debian's cross compilers and emulator, and what the scripts below use (dpkg-dev unpacks
  # Debian's source of SDL).
  install_missing_packages g++-arm-linux-gnueabi qemu-user cmake make pkg-config binutils \
    zip unzip gcc dpkg-dev
  prefix=arm-linux-gnueabi-
  sysroot=$out/sysroot-armel
  tools/make_sysroot.sh armel "$sysroot"
  libraries=$out/static-armel
  JOBS=$(nproc) tools/build_console_libraries.sh "$sysroot" "$libraries"
  build=$out/armel
fi
for tool in "${prefix}g++" "${prefix}readelf"; do
  command -v "$tool" >/dev/null || { echo "console: $tool not found (Debian package: g++-arm-linux-gnueabi)" >&2; exit 1; }
done
for tool in zip readelf; do
  command -v "$tool" >/dev/null || { echo "console: $tool not found (Debian package: ${tool/readelf/binutils})" >&2; exit 1; }
done
if [ "$mode" != package ]; then
  command -v qemu-arm >/dev/null || { echo "console: qemu-arm not found (Debian package: qemu-user)" >&2; exit 1; }
fi

# Configures a cross build in $1 with the remaining arguments.
configure_cross() {
  local dir=$1
  shift
  # A build folder configured against other libraries (the shared ones of older versions of this
  # script, or another SDK) keeps what pkg-config found then: it starts again.
  local found_sdl
  found_sdl=$(sed -n 's/^pkgcfg_lib_SDL_SDL:FILEPATH=//p' "$dir/CMakeCache.txt" 2>/dev/null || true)
  if [ -n "$found_sdl" ] && [ "${found_sdl#"$libraries"/}" = "$found_sdl" ]; then
    rm -rf "$dir/CMakeCache.txt" "$dir/CMakeFiles"
  fi
  cmake -S . -B "$dir" -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/arm-linux-toolchain.cmake" \
    -DBANTORO_CROSS_PREFIX="$prefix" -DBANTORO_SYSROOT="$libraries" -DBANTORO_TEST_SYSROOT="$sysroot" \
    -DBANTORO_COMPILER_SYSROOT="${SDK_COMPILER_SYSROOT:-OFF}" "$@" >"$dir.configure.log" 2>&1 ||
    { cat "$dir.configure.log" >&2; exit 1; }
}

mkdir -p "$build"
configure_cross "$build" -DCMAKE_BUILD_TYPE=Release -DBANTORO_CONSOLE=ON -DBANTORO_STATIC_CXX_RUNTIME=ON \
  -DCMAKE_CROSSCOMPILING_EMULATOR="$PWD/tools/qemu_arm.sh;$sysroot"

# What a card's package may weigh zipped, with its libraries linked in, Master's endgame tables
# aside (data of their own, 2.6 MB each).
PACKAGE_LIMIT_BYTES=1500000

# The package: the run folder as it goes onto the card, the launcher, and the libraries it
# loads beyond the C library (an SDK's shared SDL; none when they are linked in).
make_package() {
  cmake --build "$build" -j "$jobs" --target bantoro endgame_tables
  local folder=$out/bantoro
  rm -rf "$folder" "$out/bantoro-console.zip"
  cmake --install "$build" --prefix "$folder" >/dev/null
  "${prefix}strip" "$folder/bantoro"
  tools/bundle_libraries.sh "$folder/bantoro" "$sysroot" "$folder/lib"
  rmdir "$folder/lib" 2>/dev/null || true
  cp tools/console/bantoro.gpe "$folder/bantoro.gpe"
  (cd "$out" && zip -q -r -9 bantoro-console.zip bantoro)
  if [ "$libraries" != "$sysroot" ]; then
    # Linked in, the libraries leave the executable needing the C library alone: libc, its
    # loader, and libm (of the same glibc package) for the floating-point gamma of libpng.
    local needed
    needed=$("${prefix}readelf" -d "$folder/bantoro" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p' |
             { grep -vxE 'libc\.so\.6|libm\.so\.6|ld-linux.*' || true; } | tr '\n' ' ')
    [ -z "$needed" ] || { echo "console: the executable needs more than the C library: $needed" >&2; exit 1; }
    local bytes
    bytes=$(cd "$out" && zip -q -r -9 - bantoro -x 'bantoro/endgame_*.bin' | wc -c)
    [ "$bytes" -le "$PACKAGE_LIMIT_BYTES" ] ||
      { echo "console: the package is $bytes bytes zipped without its tables, above $PACKAGE_LIMIT_BYTES" >&2; exit 1; }
  fi
}

case "$mode" in
  package)
    make_package
    echo "$out/bantoro-console.zip"
    ;;
  test)
    start=$(date +%s)
    echo "== ARM unit tests under qemu-arm -cpu arm926"
    cmake --build "$build" -j "$jobs"
    if ! SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
        ctest --test-dir "$build" -j "$jobs" --output-on-failure >"$build.tests.log" 2>&1; then
      grep -vE '^ *(Start|[0-9]+/[0-9]+ Test .*Passed)' "$build.tests.log" | tail -n 60 >&2
      exit 1
    fi
    grep -E 'tests passed|Total Test time' "$build.tests.log"

    echo "== the game's sources compiled for the ARM920T (ARMv4T), every warning an error"
    configure_cross "$out/armv4t" -DCMAKE_BUILD_TYPE=Release -DBANTORO_CONSOLE=ON -DBANTORO_TESTS=OFF \
      -DBANTORO_BENCH=OFF -DCMAKE_TRY_COMPILE_TARGET_TYPE=STATIC_LIBRARY \
      -DCMAKE_CXX_FLAGS="-march=armv4t -marm -mfloat-abi=soft -Werror -Wcast-align=strict -Wno-psabi"
    cmake --build "$out/armv4t" -j "$jobs" --target bantoro_core bantoro_entry
    echo "compiled for ARMv4T without a warning"

    echo "== the package started under emulation"
    make_package
    tests/console/smoke_package.sh "$out/bantoro-console.zip" "$sysroot"
    echo "== console tests passed in $(($(date +%s) - start)) s"
    ;;
  cost)
    cmake --build "$build" -j "$jobs" --target bantoro bantoro_cost endgame_tables
    # The first console's CPU runs ARMv4T code; the armel C library it links with is ARMv5TE,
    # which qemu's ARM926 runs, so only the game's own instructions are the ARM920T's.
    configure_cross "$out/armv4t-cost" -DCMAKE_BUILD_TYPE=Release -DBANTORO_CONSOLE=ON -DBANTORO_TESTS=OFF \
      -DBANTORO_STATIC_CXX_RUNTIME=ON -DCMAKE_CXX_FLAGS="-march=armv4t -marm -mfloat-abi=soft -Wno-psabi"
    cmake --build "$out/armv4t-cost" -j "$jobs" --target bantoro_cost
    bench/console_cost.sh "$build" "$out/armv4t-cost" "$sysroot" "$out" bench/RESULTS.md
    ;;
esac
