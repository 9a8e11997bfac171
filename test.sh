#!/usr/bin/env bash
# Installs what is missing, builds QV Coder with its tests and runs every test through CTest.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
scripts/as_owner.sh "$(basename "$0")"
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/test --parallel "$(nproc)"
cd build/test
ctest --output-on-failure --parallel "$(nproc)" --timeout 300 </dev/null
