#!/usr/bin/env bash
# Under Xvfb: "#B" typed in enter.py and "#A" in hello.py; Close on hello.py's tab asks "Alert:
# Save Document?" about hello.py. With the box open the student clicks enter.py's tab and answers
# "No, Don't save": hello.py closes unsaved, enter.py stays and Ctrl+S then writes its "#B".
# $1 is the program.
set -euo pipefail
source "$(dirname "$0")/common.bash"
smoke_two_edited_documents "$1"
# The menu button on hello.py's tab, then that menu's "Close".
smoke_click_menu 112 30 1 "the menu of hello.py's tab"
click_main 155 86
smoke_wait_message_box 'Alert: Save Document\?'
xdotool mousemove --window "$main" 171 30 click 1
sleep 0.5
# "No, Don't save", the second button of the box's row.
xdotool mousemove --window "$box" 179 185 click 1
sleep 0.5
smoke_focus_editor 600
xdotool key ctrl+s
smoke_wait_text "$home/enter.py" '#B' || true
smoke_expect_file "$home/enter.py" 'name = input()\r\n#B' 'enter.py, saved after the answer'
smoke_expect_file "$home/hello.py" "print('hello')\r\n" 'hello.py, closed without saving'
kill -0 "$pid"
echo "the answer closed hello.py, the document asked about, and kept enter.py with its edit"
