#!/usr/bin/env bash
# Under Xvfb: in the real program a double click selects a word that typing replaces and Ctrl+C
# copies, and a triple click on a line's last word selects the whole line with its line end,
# which typing replaces. $1 is the program.
set -euo pipefail
source "$(dirname "$0")/common.bash"
smoke_home '[Startup]\r\nFast=y\r\n'
target="$home/clicks.py"
smoke_start "$1"
smoke_open_main
smoke_focus_editor 0
xdotool type --delay 30 'alpha beta'
xdotool key Return
xdotool type --delay 30 'gamma'
xdotool key Return
xdotool type --delay 30 'delta'
# Text cells are 8 by 16 pixels from (39, 50) of the window: line n's middle is at y 42 + 16 n.
cell_x() { echo $((39 + 8 * $1 + 4)); }
line_y() { echo $((42 + 16 * $1)); }
pause() { sleep 0.6; } # longer than a double click, so the next click starts afresh
pause
# A double click on "beta", then X: "alpha X".
xdotool mousemove --window "$main" "$(cell_x 7)" "$(line_y 1)" click --repeat 2 --delay 80 1
xdotool type --delay 30 'X'
pause
# A double click on "gamma", Ctrl+C, a click after "delta", Ctrl+V: "deltagamma".
xdotool mousemove --window "$main" "$(cell_x 2)" "$(line_y 2)" click --repeat 2 --delay 80 1
xdotool key ctrl+c
pause
xdotool mousemove --window "$main" 400 "$(line_y 3)" click 1
xdotool key ctrl+v
pause
# A triple click on "gamma", the last word of line 2, then Z: the line and its line end go.
xdotool mousemove --window "$main" "$(cell_x 2)" "$(line_y 2)" click --repeat 3 --delay 80 1
xdotool type --delay 30 'Z'
smoke_save_as "$target"
smoke_expect_file "$target" 'alpha X\r\nZdeltagamma' "the word replaced, copied and the line replaced"
echo "a double click selected a word, a triple click a line with its line end"
