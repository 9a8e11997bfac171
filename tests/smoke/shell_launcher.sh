#!/usr/bin/env bash
# Under Xvfb: the real program opens the launcher "Quorvane"; its "Diagnostics" button shows the
# main window "QV Coder"; closing the launcher ends the program. $1 is the program.
set -euo pipefail
source "$(dirname "$0")/common.bash"
# No about box at start, so nothing covers the launcher's buttons.
smoke_home '[Startup]\r\nFast=y\r\n'
smoke_start "$1"
smoke_open_main
# A second click shows the same window, never a second one.
xdotool mousemove --window "$launcher" 113 307 click 1
sleep 0.5
count=$(xdotool search --onlyvisible --name '^QV Coder$' | wc -l)
[ "$count" -eq 1 ] || { echo "expected one main window, found $count" >&2; exit 1; }

# Without a window manager the main window opens over the launcher; move it aside.
xdotool windowmove "$main" 600 0
sleep 0.3
# The close button of the launcher's own title strip, at the right end of the strip.
xdotool mousemove --window "$launcher" 540 14 click 1
for _ in $(seq 50); do
  kill -0 "$pid" 2>/dev/null || { wait "$pid" || true; echo "launcher closed, program ended"; exit 0; }
  sleep 0.1
done
echo "the program did not end with its launcher" >&2
exit 1
