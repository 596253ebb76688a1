#!/usr/bin/env bash
# Walks the NEEDED entries of ARM executables and libraries through a sysroot and prints each
# library reached, once, as "NAME PATH", or "NAME -" when the sysroot holds no such file.
#   tools/needed_closure.sh SYSROOT FILE|NAME...
# A FILE is read as it is; a NAME (libSDL-1.2.so.0) is looked up in the sysroot's library folders
# and their subfolders (PulseAudio keeps one of its own there).
set -euo pipefail
sysroot=${1:?usage: needed_closure.sh SYSROOT FILE|NAME...}
shift

declare -A found=()
while IFS= read -r path; do found[$(basename "$path")]=$path; done \
  < <(find "$sysroot/lib" "$sysroot/usr/lib" \( -type f -o -type l \) -name 'lib*.so*' \
      2>/dev/null; find "$sysroot/lib" -maxdepth 1 -name 'ld-linux*' 2>/dev/null)

needed_of() { readelf -d "$1" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'; }

queue=()
for root in "$@"; do
  if [ -f "$root" ]; then
    mapfile -t -O ${#queue[@]} queue < <(needed_of "$root")
  else
    queue+=("$root")
  fi
done
declare -A seen=()
while [ ${#queue[@]} -gt 0 ]; do
  name=${queue[0]}
  queue=("${queue[@]:1}")
  [ -n "${seen[$name]:-}" ] && continue
  seen[$name]=1
  if [ -z "${found[$name]:-}" ]; then
    echo "$name -"
    continue
  fi
  real=$(realpath "${found[$name]}")
  echo "$name $real"
  mapfile -t -O ${#queue[@]} queue < <(needed_of "$real")
done
