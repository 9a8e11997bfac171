#!/usr/bin/env bash
# Under Xvfb: Ctrl+M draws the typed lines into the pit in the middle of the editor. Each tick
# repaints only the part of the view its runs left and entered, so the rows where the text stood
# must be plain background once the runs are in the pit, with no trace left behind; Ctrl+M again
# draws the text as before. $1 is the program.
set -euo pipefail
source "$(dirname "$0")/common.bash"
# The idle effect waits an hour, so only Ctrl+M starts one.
smoke_home '[Startup]\r\nFast=y\r\n[Super Advanced Feature]\r\nInactivity=7\r\n'
smoke_start "$1"
smoke_open_main
smoke_focus_editor 40 # clear of the health bar at the top right
for line in 'alpha = 1' 'beta = alpha + 2' 'gamma = beta * 3'; do
  xdotool type --delay 20 "$line"
  xdotool key Return
done
sleep 0.5
smoke_shot before
xdotool key ctrl+m
sleep 2.5 # the runs reach the pit within about a second
smoke_shot pit
xdotool key ctrl+m
sleep 0.5
smoke_shot after

# The first three rows of the text area (window pixels 40..400 x 52..98): the text before, one
# background colour in the pit's frame.
/usr/bin/python3 - "$home/before.png" "$home/pit.png" <<'PY'
import sys
from PIL import Image
box = (40, 52, 400, 98)
before = Image.open(sys.argv[1]).crop(box).getcolors(1 << 16)
pit = Image.open(sys.argv[2]).crop(box).getcolors(1 << 16)
if len(before) < 3:
    sys.exit("the typed lines are not in the first rows before Ctrl+M")
if len(pit) != 1:
    sys.exit("the rows the text left still show %d colours in Mosh Pit" % len(pit))
PY
if ! cmp -s "$home/before.png" "$home/after.png"; then
  echo "after the second Ctrl+M the editor is not drawn as before" >&2
  exit 1
fi
echo "Mosh Pit left no trace in the rows the text left, and Ctrl+M again drew the text as before"
