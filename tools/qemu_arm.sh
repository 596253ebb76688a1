#!/usr/bin/env bash
# Runs an ARM program of bantoro's under qemu-user, as CTest's emulator for the ARM builds:
#   tools/qemu_arm.sh SYSROOT PROGRAM [ARGUMENTS...]
# The program sees this script as its own argv[0]. A program that executes itself again (as
# GoogleTest's death tests do) then starts this script, which sends the new process back under
# qemu: without binfmt_misc the machine cannot execute an ARM file directly.
set -euo pipefail
if [ -n "${BANTORO_QEMU_PROGRAM:-}" ]; then
  program=$BANTORO_QEMU_PROGRAM
else
  export BANTORO_QEMU_SYSROOT=${1:?usage: qemu_arm.sh SYSROOT PROGRAM [ARGUMENTS...]}
  program=${2:?usage: qemu_arm.sh SYSROOT PROGRAM [ARGUMENTS...]}
  shift 2
  program=$(realpath "$program")
  export BANTORO_QEMU_PROGRAM=$program
fi
exec qemu-arm -cpu "${BANTORO_QEMU_CPU:-arm926}" -L "$BANTORO_QEMU_SYSROOT" \
  ${BANTORO_QEMU_OPTIONS:-} -0 "$(realpath "$0")" "$program" "$@"
