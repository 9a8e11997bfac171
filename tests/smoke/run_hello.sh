#!/usr/bin/env bash
# Under Xvfb: the real program opens the launcher, "Diagnostics" shows the main window,
# print("hello") is typed and F5 runs it with python3; "hello" must reach the terminal window.
# The program writes the terminal's text (what Copy All would copy) to $QVCODER_TERMINAL_DUMP
# after each entry, which is how this test reads the window. $1 is the program.
set -euo pipefail
source "$(dirname "$0")/common.bash"
smoke_python_home
smoke_start "$1" QVCODER_TERMINAL_DUMP="$dump"
smoke_open_main
smoke_focus_editor 0
xdotool type --delay 30 'print("hello")'
xdotool key F5

timeout 10 xdotool search --sync --onlyvisible --name '^Terminal$' >/dev/null
smoke_wait_terminal_line "$dump" hello
[ "$(cat "$home/run.py")" = 'print("hello")' ] || { echo "run.py differs" >&2; exit 1; }
echo "hello reached the terminal"
