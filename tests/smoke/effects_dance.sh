#!/usr/bin/env bash
# Under Xvfb: in the real program Ctrl+D sets the editor's text dancing, so the window's picture
# keeps changing, and Ctrl+D again stops it: the editor is drawn exactly as before. $1 is the
# program.
set -euo pipefail
source "$(dirname "$0")/common.bash"
smoke_home '[Startup]\r\nFast=y\r\n'
smoke_start "$1"
smoke_open_main
smoke_focus_editor 40 # clear of the health bar at the top right
xdotool type --delay 20 'total = sum(x * 2 for x in range(10))'
sleep 0.5
smoke_shot before
xdotool key ctrl+d
sleep 0.3
smoke_shot dance1
sleep 0.3
smoke_shot dance2
if cmp -s "$home/before.png" "$home/dance1.png" || cmp -s "$home/dance1.png" "$home/dance2.png"; then
  echo "Ctrl+D did not set the text dancing" >&2
  exit 1
fi
xdotool key ctrl+d
sleep 0.3
smoke_shot after
if ! cmp -s "$home/before.png" "$home/after.png"; then
  echo "after the second Ctrl+D the editor is not drawn as before" >&2
  exit 1
fi
echo "Ctrl+D set the editor dancing and Ctrl+D again drew it as before"
