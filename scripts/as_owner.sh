#!/usr/bin/env bash
# Stops a build that would leave files in the checkout its owner cannot write: one started with
# sudo from a user's checkout (the build, and the program's settings, would belong to root), and
# one that finds a build folder such a run left behind. $1 names the calling script.
set -euo pipefail
cd "$(dirname "$0")/.."
script="./${1:-run.sh}"

owner=$(stat -c %U .)
if [[ $(id -u) -eq 0 && -n "${SUDO_USER:-}" && "$SUDO_USER" != root && "$owner" == "$SUDO_USER" ]]; then
  cat >&2 <<MESSAGE
$script was started with sudo. The packages QV Coder needs are installed; it builds and runs
as you, not as root, so that the build and your settings stay yours. Run it as yourself:

    $script

It asks for sudo by itself, and only when a package is missing.
MESSAGE
  exit 1
fi

# A file under build/ that this user may not write stops CMake with "Cannot open file for write".
blocked=$(find build ! -writable -print -quit 2>/dev/null || true)
if [[ -n "$blocked" ]]; then
  cat >&2 <<MESSAGE
The build folder holds files you may not write ($blocked belongs to $(stat -c %U "$blocked")),
left by a run with sudo. Remove the folder once, then run $script as yourself:

    sudo rm -rf build
    $script
MESSAGE
  exit 1
fi
