#!/usr/bin/env bash
# Copies into DEST the shared libraries that an ARM executable loads, found in SYSROOT by
# walking NEEDED entries, all but the C library itself, which every ARM Linux system brings.
#   tools/bundle_libraries.sh EXECUTABLE SYSROOT DEST
set -euo pipefail
executable=${1:?usage: bundle_libraries.sh EXECUTABLE SYSROOT DEST}
sysroot=${2:?usage: bundle_libraries.sh EXECUTABLE SYSROOT DEST}
dest=${3:?usage: bundle_libraries.sh EXECUTABLE SYSROOT DEST}

# The C library and its loader: the system's own are the ones that match its kernel.
is_c_library() {
  case "$1" in
    ld-linux*.so.* | libc.so.* | libm.so.* | libpthread.so.* | libdl.so.* | librt.so.* | \
    libresolv.so.* | libutil.so.* | libanl.so.* | libnsl.so.* | libcrypt.so.*) return 0 ;;
  esac
  return 1
}

declare -A found=()
while IFS= read -r path; do found[$(basename "$path")]=$path; done \
  < <(find "$sysroot/lib" "$sysroot/usr/lib" \( -type f -o -type l \) -name 'lib*.so*' 2>/dev/null)

mkdir -p "$dest"
mapfile -t queue < <(readelf -d "$executable" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
declare -A seen=()
while [ ${#queue[@]} -gt 0 ]; do
  name=${queue[0]}
  queue=("${queue[@]:1}")
  [ -n "${seen[$name]:-}" ] && continue
  seen[$name]=1
  is_c_library "$name" && continue
  if [ -z "${found[$name]:-}" ]; then
    echo "bundle: $name, needed by the game, is not in $sysroot" >&2
    exit 1
  fi
  real=$(realpath "${found[$name]}")
  cp "$real" "$dest/$name"
  mapfile -t -O ${#queue[@]} queue < <(readelf -d "$real" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
done
