#!/usr/bin/env bash
# The guard of run.sh and test.sh: started with sudo from a user's checkout it stops with what to do
# instead, and a build folder left by such a run is named with the way to remove it. Needs root to
# play both the user and root; skips (77) otherwise.
set -uo pipefail
guard="$(cd "$(dirname "$0")/../.." && pwd)/scripts/as_owner.sh"
[[ $(id -u) -eq 0 ]] || { echo "needs root to act as another user"; exit 77; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
failures=0

# A checkout of the guard alone, owned by $1.
checkout() {
  rm -rf "$work/qv"
  mkdir -p "$work/qv/scripts"
  cp "$guard" "$work/qv/scripts/"
  chown -R "$1" "$work/qv"
}

# Runs the guard as $1 (root or nobody) with the environment words after it; expects exit code
# $2 and, when $3 is given, that text in what it printed.
expect() {
  local user=$1 code=$2 text=$3
  shift 3
  local output status
  if [[ $user == root ]]; then
    output=$(env "$@" "$work/qv/scripts/as_owner.sh" run.sh 2>&1)
  else
    output=$(setpriv --reuid=nobody --regid=nogroup --clear-groups env "$@" \
      "$work/qv/scripts/as_owner.sh" run.sh 2>&1)
  fi
  status=$?
  if [[ $status -ne $code || ( -n $text && $output != *"$text"* ) ]]; then
    echo "FAIL: as $user with '$*': exit $status (wanted $code), printed:" >&2
    echo "$output" >&2
    failures=$((failures + 1))
  fi
}

checkout nobody
expect root 1 "Run it as yourself:" SUDO_USER=nobody
expect root 0 "" SUDO_USER=
checkout root
expect root 0 "" SUDO_USER=nobody

# A build folder root made in the user's checkout stops the user's next build with the way out.
checkout nobody
mkdir -p "$work/qv/build/release"
chown root "$work/qv/build/release"
expect nobody 1 "sudo rm -rf build" SUDO_USER=
chown -R nobody "$work/qv/build"
expect nobody 0 "" SUDO_USER=

[[ $failures -eq 0 ]] && echo "all cases pass"
exit $((failures > 0))
