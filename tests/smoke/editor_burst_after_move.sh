#!/usr/bin/env bash
# Under Xvfb: a burst of keys typed right after the main window was moved always ends in a
# repaint. What the screen shows after the burst must be what a full repaint of the view shows
# (a zoom in and back out paints the whole view anew). $1 is the program.
set -euo pipefail
source "$(dirname "$0")/common.bash"
smoke_home '[Startup]\r\nFast=y\r\n'
smoke_start "$1"
smoke_open_main
smoke_focus_editor 40
for round in 1 2 3; do
  xdotool windowmove "$main" $((40 + 30 * round)) $((10 * round))
  xdotool type --delay 1 "total = $round * (x + 1)  # burst $round"
  xdotool key --delay 1 Return Tab
  sleep 0.5
  smoke_shot "burst$round"
  xdotool key ctrl+equal
  sleep 0.3
  xdotool key ctrl+minus
  sleep 0.5
  smoke_shot "full$round"
  if ! cmp -s "$home/burst$round.png" "$home/full$round.png"; then
    echo "after the burst of round $round the screen did not show the view as it is" >&2
    exit 1
  fi
done
echo "every burst of keys after a move ended in a repaint that shows the view as it is"
