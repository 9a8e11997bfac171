#!/usr/bin/env bash
# Under Xvfb: game.py starts helper.py (subprocess.Popen) and ends at once; the helper waits for a
# line and prints its answer after game.py has gone. The line typed in the terminal must reach the
# helper and its answer the terminal. $1 is the program.
set -euo pipefail
source "$(dirname "$0")/common.bash"
smoke_python_home
folder="$home/project"
mkdir "$folder"
printf '%b' 'import sys\r\nline = sys.stdin.readline()\r\nprint("helper got " + line.strip())\r\n' \
  >"$folder/helper.py"
printf '%b' 'import subprocess, sys\r\nsubprocess.Popen([sys.executable, "helper.py"])\r\n' \
  'print("parent done")\r\n' >"$folder/game.py"
smoke_start "$1" QVCODER_TERMINAL_DUMP="$dump"
smoke_open_main
smoke_focus_editor 0
smoke_open_file "$folder/game.py"
smoke_focus_editor 0
xdotool key F5
terminal=$(smoke_wait_window Terminal)

smoke_wait_terminal_line "$dump" 'parent done'
# game.py has printed its last line and ends; the keyboard is in the terminal's input line.
sleep 0.5
smoke_wait_keyboard "$terminal" "the terminal"
xdotool type --delay 50 'go'
xdotool key Return
smoke_wait_terminal_line "$dump" 'helper got go'
echo "the helper's answer, printed after game.py ended, reached the terminal"
