#!/usr/bin/env bash
# Under Xvfb: a program of 17,900 characters (179 lines) is selected whole with the mouse and
# cut; Ctrl+V then pastes nothing, since that is more than the editor pastes at once, and the
# "Paste" message box says why. Ctrl+Z brings the program back whole. $1 is the program.
set -euo pipefail
source "$(dirname "$0")/common.bash"
smoke_home '[Startup]\r\nFast=y\r\n'
# 179 lines of 98 characters and CR LF: the clipboard gets them with CR LF, 17,900 characters.
for i in $(seq 100 278); do printf "x%s = '%s'\r\n" "$i" "$(printf '%0.sa' $(seq 89))"; done \
  >"$home/long.py"
[ "$(wc -c <"$home/long.py")" = 17900 ] || { echo "the program is not 17,900 bytes" >&2; exit 1; }
before=$(md5sum <"$home/long.py")
smoke_start "$1"
smoke_open_main
smoke_focus_editor 600
smoke_open_file "$home/long.py"
smoke_focus_editor 600
# The selection: the opened file shows its end; a click on its last line, empty (a moment after
# the click above, so that it is no double click), and a Shift+click on the first character
# once Up has brought the view to the top.
sleep 0.6
xdotool mousemove --window "$main" 300 553 click 1
xdotool key --delay 5 --repeat 190 Up
xdotool keydown shift mousemove --window "$main" 40 58 click 1 keyup shift
xdotool key ctrl+x
sleep 0.5
xdotool key ctrl+v
dialog=
smoke_wait_message_box 'Paste'
smoke_message_box_ok
echo "the paste too long to take said why"

# Saved now, the document writes an empty file: nothing was pasted. Undo then brings the whole
# program back, and Ctrl+S writes it as it was.
smoke_focus_editor 600
xdotool key ctrl+s
for _ in $(seq 50); do
  [ -s "$home/long.py" ] || break
  sleep 0.1
done
[ -s "$home/long.py" ] && { echo "the document was not empty after the paste" >&2; exit 1; }
xdotool key ctrl+z ctrl+s
for _ in $(seq 50); do
  if [ "$(md5sum <"$home/long.py")" = "$before" ]; then
    echo "Ctrl+Z brought the program back"
    exit 0
  fi
  sleep 0.1
done
echo "after Ctrl+Z and Ctrl+S the file holds $(wc -c <"$home/long.py") bytes" >&2
exit 1
