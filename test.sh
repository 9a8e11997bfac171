#!/usr/bin/env bash
# Installs what is missing, builds QV Coder with its tests and runs every test through CTest.
# "./test.sh sanitize" does the same in a build with AddressSanitizer and UndefinedBehaviorSanitizer,
# where any report fails its test.
set -euo pipefail
cd "$(dirname "$0")"
build=build/test
options=()
case "${1:-}" in
  "") ;;
  sanitize)
    build=build/sanitize
    options=(-DQVC_SANITIZE=ON -DQVC_BUILD_BENCHMARKS=OFF) ;;
  *) echo "usage: $0 [sanitize]" >&2; exit 2 ;;
esac
scripts/deps.sh
scripts/as_owner.sh "$(basename "$0")"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${options[@]}" >/dev/null
cmake --build "$build" --parallel "$(nproc)"
cd "$build"
ctest --output-on-failure --parallel "$(nproc)" --timeout 300 </dev/null
