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

mkdir -p "$dest"
"$(dirname "$0")/needed_closure.sh" "$sysroot" "$executable" | while read -r name path; do
  is_c_library "$name" && continue
  if [ "$path" = "-" ]; then
    echo "bundle: $name, needed by the game, is not in $sysroot" >&2
    exit 1
  fi
  cp "$path" "$dest/$name"
done
