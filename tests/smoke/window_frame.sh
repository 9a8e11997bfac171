#!/usr/bin/env bash
# Under Xvfb: a frameless window wearing our title bar moves when its bar is dragged and grows when
# its right edge is dragged, by real pointer events. $1 is the program; the test runs from the
# window tests beside it.
set -euo pipefail
ui_tests="$(dirname "$1")/tests/ui_tests"
output=$(QT_QPA_PLATFORM=xcb timeout 120 "$ui_tests" --gtest_filter='FrameOnX11.*' 2>&1) || {
  echo "$output"
  exit 1
}
echo "$output"
if grep -q 'SKIPPED' <<<"$output" || ! grep -q '\[  PASSED  \] 1 test' <<<"$output"; then
  echo "the frame test did not run on the X display" >&2
  exit 1
fi
