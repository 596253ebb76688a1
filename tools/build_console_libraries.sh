#!/usr/bin/env bash
# Builds the libraries the console package links into its executable, as static archives: SDL
# 1.2 with the frame buffer, the console's input devices and the console's sound (OSS) and no
# X11 or sound server; SDL_image's PNG loader alone; libpng; zlib.
#   tools/build_console_libraries.sh SYSROOT DIR     e.g. build-console/sysroot-armel
#                                                    build-console/static-armel
# SYSROOT is the armel sysroot of tools/make_sysroot.sh. DIR receives usr/include, usr/lib and
# usr/lib/pkgconfig, a folder the toolchain file takes as BANTORO_SYSROOT.
#   SDL       built from Debian's own source package (apt-get source, with Debian's patches),
#             fetched with a private sources list and apt state, as the sysroot is: its
#             configuration is what changes (Debian's pulls in X11, PulseAudio, ALSA, libcaca).
#   libpng, zlib   Debian's own static archives from libpng-dev and zlib1g-dev in the sysroot:
#             the same sources built with Debian's flags; rebuilding them would change nothing.
#   SDL_image Debian's PNG loader object (IMG_png.o) from libsdl-image1.2-dev's static archive,
#             with tools/console/sdl_image_png_only.c for the one entry of SDL_image's core it
#             calls: the core itself would pull in every other format's decoder and its library.
# A folder that a previous run finished with the same inputs is reused as it is.
set -euo pipefail

sysroot=$(realpath "${1:?usage: build_console_libraries.sh SYSROOT DIR}")
dir=${2:?usage: build_console_libraries.sh SYSROOT DIR}
here=$(cd "$(dirname "$0")" && pwd)
prefix=${CROSS_PREFIX_FOR_LIBRARIES:-arm-linux-gnueabi-}
host=$(basename "${prefix%-}")
triplet=arm-linux-gnueabi
SDL_SOURCE=libsdl1.2
SUITE=bookworm

# SDL's configuration: the frame buffer and the dummy screen (the tests under emulation), the
# console's input (evdev, joystick, the frame buffer's mice), OSS sound with the disk and dummy
# writers; none of X11, DirectFB, the text-art drivers, OpenGL, the sound servers, or dlopen.
SDL_OPTIONS=(--disable-shared --enable-static --disable-rpath
  --enable-video-fbcon --enable-video-dummy --enable-input-events --enable-joystick
  --disable-video-x11 --disable-x11-shared --disable-dga --disable-video-dga
  --disable-video-x11-xv --disable-video-x11-vm --disable-video-x11-xinerama
  --disable-video-x11-xrandr --disable-video-x11-dgamouse --disable-video-directfb
  --disable-video-caca --disable-video-aalib --disable-video-ggi --disable-video-svga
  --disable-video-opengl --disable-video-ps3 --disable-video-nanox --disable-video-qtopia
  --disable-video-picogui --disable-video-wscons --disable-video-vgl --disable-video-ps2gs
  --disable-input-tslib --disable-pth
  --enable-oss --enable-diskaudio --enable-dummyaudio
  --disable-alsa --disable-alsa-shared --disable-pulseaudio --disable-pulseaudio-shared
  --disable-esd --disable-esd-shared --disable-arts --disable-arts-shared --disable-nas
  --disable-nas-shared --disable-loadso --disable-sdl-dlopen --disable-cdrom)
# One section per function: the game's link drops what it never calls (--gc-sections).
CFLAGS_FOR_LIBRARIES="-O2 -ffunction-sections -fdata-sections"

stamp="$dir/.bantoro-libraries"
# What the folder is made of: this script, the stand-in's source and the sysroot's packages.
wanted="$prefix $(cat "$here/build_console_libraries.sh" "$here/console/sdl_image_png_only.c" | sha1sum) $(cat "$sysroot/.bantoro-sysroot" 2>/dev/null)"
if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$wanted" ]; then
  echo "libraries: reusing $dir"
  exit 0
fi
for tool in apt-get dpkg-source make "${prefix}gcc" "${prefix}ar"; do
  command -v "$tool" >/dev/null ||
    { echo "libraries: $tool is missing (Debian packages: apt, dpkg-dev, make, gcc-arm-linux-gnueabi)" >&2; exit 1; }
done

start=$(date +%s)
rm -rf "$dir"
mkdir -p "$dir"
dir=$(cd "$dir" && pwd)
work="$dir.work"
rm -rf "$work"
mkdir -p "$work/state/lists/partial" "$work/cache/archives/partial" "$work/source"
root=$dir/usr
mkdir -p "$root/include/SDL" "$root/lib/pkgconfig"

# Source packages only, with their own list and state: the machine's apt setup is not touched.
echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian $SUITE main" \
  >"$work/sources.list"
APT_OPTIONS=(-o "Dir::Etc::SourceList=$work/sources.list" -o "Dir::Etc::SourceParts=/dev/null"
             -o "Dir::State=$work/state" -o "Dir::State::status=/dev/null"
             -o "Dir::Cache=$work/cache" -o "Debug::NoLocking=1" -o "APT::Sandbox::User=root")
echo "libraries: fetching Debian's source of $SDL_SOURCE"
if ! apt-get "${APT_OPTIONS[@]}" update -qq >"$work/update.log" 2>&1 ||
   ! (cd "$work/source" && apt-get "${APT_OPTIONS[@]}" source -qq "$SDL_SOURCE" >"$work/source.log" 2>&1); then
  echo "libraries: apt-get source $SDL_SOURCE failed:" >&2
  tail -n 5 "$work/update.log" "$work/source.log" 2>/dev/null >&2
  exit 1
fi
sdl=$(find "$work/source" -mindepth 1 -maxdepth 1 -type d -name "${SDL_SOURCE}-*" | head -n 1)
[ -n "$sdl" ] || { echo "libraries: $SDL_SOURCE was not unpacked" >&2; exit 1; }

# SDL ends each of its threads (the sound's) with pthread_exit, whose unwinding glibc takes from
# libgcc_s.so.1, which a console need not have: the game would abort at its end. Returning from
# the thread's function ends it just the same, with nothing to unwind.
thread_source=$sdl/src/thread/pthread/SDL_systhread.c
grep -q '^\s*pthread_exit((void\*)0);' "$thread_source" ||
  { echo "libraries: SDL's thread ending is not where it was expected in $thread_source" >&2; exit 1; }
sed -i 's/^\(\s*\)pthread_exit((void\*)0);/\1\/* returning ends the thread *\//' "$thread_source"

echo "libraries: building SDL ($(basename "$sdl")) for $host"
(cd "$sdl" &&
  CC="${prefix}gcc" AR="${prefix}ar" RANLIB="${prefix}ranlib" STRIP="${prefix}strip" \
  CFLAGS="$CFLAGS_FOR_LIBRARIES" PKG_CONFIG=/bin/false \
  ./configure --host="$host" --build="$(gcc -dumpmachine)" --prefix=/usr "${SDL_OPTIONS[@]}" \
    >"$work/sdl-configure.log" 2>&1 &&
  make -j "${JOBS:-4}" >"$work/sdl-build.log" 2>&1 &&
  make install DESTDIR="$dir" >"$work/sdl-install.log" 2>&1) || {
  echo "libraries: SDL failed to build; the end of its log:" >&2
  tail -n 20 "$(ls -t "$work"/sdl-*.log | head -n 1)" >&2
  exit 1
}
rm -rf "$root/bin" "$root/share" "$root/lib"/*.la "$root/lib/libSDLmain.a"
# The static archive's own needs, so that pkg-config names them after it.
sed -i 's/^Libs: .*/Libs: -L${libdir} -lSDL -lpthread/' "$root/lib/pkgconfig/sdl.pc"

# zlib and libpng, Debian's archives and headers.
lib=$sysroot/usr/lib/$triplet
include=$sysroot/usr/include
cp "$lib/libz.a" "$lib/libpng16.a" "$root/lib/"
cp "$include/zlib.h" "$include/zconf.h" "$root/include/"
mkdir -p "$root/include/libpng16"
cp "$include/libpng16"/*.h "$root/include/libpng16/"
zlib_version=$(sed -n 's/^#define ZLIB_VERSION "\(.*\)"/\1/p' "$include/zlib.h")
png_version=$(sed -n 's/^#define PNG_LIBPNG_VER_STRING "\(.*\)"/\1/p' "$include/libpng16/png.h")
cat >"$root/lib/pkgconfig/zlib.pc" <<EOF
prefix=/usr
libdir=\${prefix}/lib
includedir=\${prefix}/include

Name: zlib
Description: zlib compression library (Debian's static archive)
Version: $zlib_version
Libs: -L\${libdir} -lz
Cflags: -I\${includedir}
EOF
cat >"$root/lib/pkgconfig/libpng.pc" <<EOF
prefix=/usr
libdir=\${prefix}/lib
includedir=\${prefix}/include/libpng16

Name: libpng
Description: Loads and saves PNG files (Debian's static archive)
Version: $png_version
Requires: zlib
Libs: -L\${libdir} -lpng16 -lm
Cflags: -I\${includedir}
EOF

# SDL_image: Debian's PNG loader and the one core entry it calls.
mkdir -p "$work/sdl_image"
(cd "$work/sdl_image" && "${prefix}ar" x "$lib/libSDL_image.a" IMG_png.o)
cp "$include/SDL/SDL_image.h" "$root/include/SDL/"
"${prefix}gcc" $CFLAGS_FOR_LIBRARIES -Wall -Wextra -Werror -I"$root/include/SDL" -c \
  "$here/console/sdl_image_png_only.c" -o "$work/sdl_image/sdl_image_png_only.o"
"${prefix}ar" rcs "$root/lib/libSDL_image.a" "$work/sdl_image/IMG_png.o" \
  "$work/sdl_image/sdl_image_png_only.o"
cat >"$root/lib/pkgconfig/SDL_image.pc" <<EOF
prefix=/usr
libdir=\${prefix}/lib
includedir=\${prefix}/include

Name: SDL_image
Description: SDL_image's PNG loader alone (from Debian's libsdl-image1.2-dev)
Version: $(sed -n 's/^#define SDL_IMAGE_PATCHLEVEL[^0-9]*\([0-9]*\)/1.2.\1/p' "$include/SDL/SDL_image.h")
Requires: sdl libpng
Libs: -L\${libdir} -lSDL_image
Cflags: -I\${includedir}/SDL
EOF

rm -rf "$work"
echo "$wanted" >"$stamp"
echo "libraries: $dir (SDL, SDL_image's PNG loader, libpng, zlib; $(($(date +%s) - start)) s)"
