#!/usr/bin/env bash
# Under Xvfb: the real program opens the launcher, "Diagnostics" shows the main window, two typed
# lines are saved with Ctrl+S through the "Save File As" dialog, and the file on disk has CR LF
# line ends. $1 is the program.
set -euo pipefail
source "$(dirname "$0")/common.bash"
smoke_home '[Startup]\r\nFast=y\r\n'
target="$home/two_lines.py"
smoke_start "$1"
smoke_open_main
smoke_focus_editor 600
xdotool type --delay 30 'print(1)'
xdotool key Return
xdotool type --delay 30 'print(2)'
smoke_save_as "$target"
smoke_expect_file "$target" 'print(1)\r\nprint(2)' "two lines with CR LF line ends"
echo "saved with CR LF line ends"
