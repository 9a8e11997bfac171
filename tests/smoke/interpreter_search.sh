#!/usr/bin/env bash
# Under Xvfb: with no interpreter path set, F5 shows the alert "Alert: No Compiler/Interpreter
# Path"; its answer "Yes, Help me find this path." opens the interpreter search, which lists this
# machine's python3 first; choosing that line and OK stores it, and the next F5 runs the program.
# $1 is the program.
set -euo pipefail
source "$(dirname "$0")/common.bash"
python=$(which -a python3 python | sed -n 1p)
smoke_home "[General]\r\nPythonPath=\r\n[Startup]\r\nFast=y\r\n"
dump="$home/terminal.txt"
smoke_start "$1" QVCODER_TERMINAL_DUMP="$dump"
smoke_open_main
smoke_focus_editor 0
xdotool type --delay 30 'print("hello")'
xdotool key F5

alert=$(timeout 10 xdotool search --sync --onlyvisible --name '^Alert: No Compiler/Interpreter Path$' | head -n1)
[ -n "$alert" ] || { echo "no alert for the missing interpreter path" >&2; exit 1; }
# "Yes, Help me find this path.": the first button of the box's row at (20, 176), 200 wide.
xdotool mousemove --window "$alert" 120 185 click 1
search=$(smoke_wait_window 'Compiler / Interpreter Search')
[ -n "$search" ] || { echo "the interpreter search did not open" >&2; exit 1; }
# The search runs half a second after the window opened. It fills the black list at (6, 108) and
# chooses the first line, whose highlight then reaches the line's right end, where the line below
# stays black. Then a click on the first line.
if ! smoke_wait_plain_boxes "$search" 560 112 130 10 not-0,0,0 560 125 130 10 0,0,0; then
  echo "the interpreter search listed nothing" >&2
  exit 1
fi
xdotool mousemove --window "$search" 100 117 click 1
sleep 0.3
# "OK" at (598, 311).
xdotool mousemove --window "$search" 633 320 click 1
stored=no
for _ in $(seq 30); do
  grep -qx "PythonPath=$python"$'\r' "$home/QVCoder.ini" && { stored=yes; break; }
  sleep 0.1
done
if [ "$stored" != yes ]; then
  echo "PythonPath=$python was not stored; the settings hold:" >&2
  grep -a PythonPath "$home/QVCoder.ini" >&2 || true
  exit 1
fi

rm -f "$dump"
smoke_focus_editor 0
xdotool key F5
smoke_wait_terminal_line "$dump" hello
echo "the interpreter search found $python and the program ran"
