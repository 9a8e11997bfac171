#!/usr/bin/env bash
# Under Xvfb: in the real program the health bar appears at the screen's top right, 50 pixels in
# from the right edge, within about two seconds of the main window's start. $1 is the program.
set -euo pipefail
source "$(dirname "$0")/common.bash"
smoke_home '[Startup]\r\nFast=y\r\n'
smoke_start "$1"
smoke_open_main
started=$(date +%s%N)
bar=$(timeout 6 xdotool search --sync --onlyvisible --name '^Health$' | head -n1)
[ -n "$bar" ] || { echo "the health bar did not appear" >&2; exit 1; }
waited=$(( ($(date +%s%N) - started) / 1000000 ))
eval "$(xdotool getwindowgeometry --shell "$bar")"
screen_width=$(xdotool getdisplaygeometry | cut -d' ' -f1)
if [ "$X" -ne $((screen_width - 350 - 50)) ] || [ "$Y" -ne 0 ] || [ "$WIDTH" -ne 350 ]; then
  echo "the health bar stands at $X,$Y ($WIDTH x $HEIGHT), not at the top right" >&2
  exit 1
fi
if [ "$waited" -gt 4000 ]; then
  echo "the health bar took $waited ms to appear" >&2
  exit 1
fi
echo "the health bar appeared after $waited ms at $X,$Y"
