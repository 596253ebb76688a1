#!/usr/bin/env bash
# Makes a sysroot of another Debian architecture for cross-building and emulating bantoro:
# the headers and libraries of SDL 1.2, SDL_image 1.2, libpng, zlib and GoogleTest, and every
# run-time library those load, down to the C library and its loader (for `qemu-arm -L`).
#   tools/make_sysroot.sh ARCH DIR      e.g. tools/make_sysroot.sh armel build-console/sysroot
# The packages are downloaded with a private apt state and unpacked with `dpkg -x`; nothing is
# installed, because installing foreign-architecture -dev packages on Debian removes the
# machine's own ones. A folder that a previous run finished is reused as it is; one left
# half-made is made again.
set -euo pipefail

arch=${1:?usage: make_sysroot.sh ARCH DIR}
dir=${2:?usage: make_sysroot.sh ARCH DIR}

# Headers and link-time files for the build; their own -dev dependencies are not needed.
DEV_PACKAGES=(libsdl1.2-dev libsdl-image1.2-dev libpng-dev zlib1g-dev libgtest-dev)
# The run-time libraries, with everything they depend on.
RUNTIME_ROOTS=(libsdl1.2debian libsdl-image1.2 libpng16-16 zlib1g libc6 libgcc-s1 libstdc++6)

stamp="$dir/.bantoro-sysroot"
wanted="$arch ${DEV_PACKAGES[*]} ${RUNTIME_ROOTS[*]}"
if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$wanted" ]; then
  echo "sysroot: reusing $dir"
  exit 0
fi

for tool in apt-get apt-cache dpkg-deb readelf; do
  command -v "$tool" >/dev/null || { echo "sysroot: $tool is missing (Debian package: apt, dpkg or binutils)" >&2; exit 1; }
done

rm -rf "$dir"
mkdir -p "$dir"
dir=$(cd "$dir" && pwd)
work="$dir.work"
rm -rf "$work"
mkdir -p "$work/state/lists/partial" "$work/cache/archives/partial" "$work/debs"

# apt for the other architecture only, with its own lists and cache: the machine's own apt
# state (and its architecture list) is never touched.
APT_OPTIONS=(-o "APT::Architecture=$arch" -o "APT::Architectures=$arch"
             -o "Dir::State=$work/state" -o "Dir::State::status=/dev/null"
             -o "Dir::Cache=$work/cache" -o "Debug::NoLocking=1")
echo "sysroot: reading Debian's package lists for $arch"
if ! apt-get "${APT_OPTIONS[@]}" update -qq >"$work/update.log" 2>&1; then
  echo "sysroot: apt-get update for $arch failed:" >&2
  tail -n 5 "$work/update.log" >&2
  exit 1
fi

# The closure of the run-time roots over Depends and Pre-Depends; virtual names (in angle
# brackets) are provided by real packages that the walk also reaches. SDL_image accepts SDL 1.2
# or its SDL2-based stand-in; the game is built and tested on SDL 1.2 itself, so the stand-in and
# SDL2 are left out (both ship libSDL-1.2.so.0, and the one unpacked last would win).
mapfile -t runtime < <(apt-cache "${APT_OPTIONS[@]}" depends --recurse --no-recommends \
  --no-suggests --no-conflicts --no-breaks --no-replaces --no-enhances "${RUNTIME_ROOTS[@]}" \
  | grep -v "^ " | grep -v "^<" | grep -vE "^(libsdl1.2-compat|libsdl2-)" | sort -u)
packages=("${DEV_PACKAGES[@]}" "${runtime[@]}")
echo "sysroot: downloading ${#packages[@]} packages"
if ! (cd "$work/debs" && apt-get "${APT_OPTIONS[@]}" download -qq "${packages[@]/%/:$arch}" \
      >"$work/download.log" 2>&1); then
  # Name the package that failed: apt says which one it could not fetch.
  failed=$(grep -oE '(Unable to locate package|Failed to fetch|Can.t find a source to download version of) [^ ]+' \
           "$work/download.log" | head -n 1)
  echo "sysroot: download failed: ${failed:-$(tail -n 1 "$work/download.log")}" >&2
  exit 1
fi

for deb in "$work/debs"/*.deb; do
  dpkg-deb -x "$deb" "$dir"
done

# Absolute links point into the machine's own root; make them point inside the sysroot.
while IFS= read -r link; do
  target=$(readlink "$link")
  case "$target" in
    /*) ln -sfn "$(realpath -m --relative-to="$(dirname "$link")" "$dir$target")" "$link" ;;
  esac
done < <(find "$dir" -type l)

# Every library that the game's libraries load, walked from their NEEDED entries, must be in
# the sysroot (plugins that a library may open by name are not part of the walk).
missing=$("$(dirname "$0")/needed_closure.sh" "$dir" libSDL-1.2.so.0 libSDL_image-1.2.so.0 libpng16.so.16 \
          libstdc++.so.6 | awk '$2 == "-" { print $1 }')
if [ -n "$missing" ]; then
  echo "sysroot: in none of the downloaded packages:" $missing >&2
  exit 1
fi
triplet=$(ls "$dir/usr/lib" | grep -E '^arm.*-linux-gnueabi(hf)?$' | head -n 1)

rm -rf "$work"
echo "$wanted" >"$stamp"
echo "sysroot: $dir ($arch, $triplet, ${#packages[@]} packages, $(du -sh "$dir" | cut -f1))"
