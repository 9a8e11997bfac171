#!/usr/bin/env bash
# Installs what is missing, builds QV Coder in Release and starts it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
scripts/as_owner.sh "$(basename "$0")"
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DQVC_BUILD_TESTS=OFF -DQVC_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build build/release --parallel "$(nproc)" --target qvcoder
exec build/release/qvcoder "$@"
