#!/usr/bin/env bash
# Under Xvfb: tracebacks name "run.py" in the program folder, so the student opens it, fixes it and
# saves with Ctrl+S; then opens hello.py and presses F5. The Run writes hello.py's copy over run.py:
# the run.py tab must keep the fix and turn unsaved (its tab shows the mark, hello.py's does not
# change), closing it must ask "Alert: Save Document?", and "Yes, Save edits" writes the fix back.
# $1 is the program.
set -euo pipefail
source "$(dirname "$0")/common.bash"
smoke_python_home
printf 'name = "Ann"\r\n' >"$home/run.py"
printf "print('hello')\r\n" >"$home/hello.py"
smoke_start "$1" QVCODER_TERMINAL_DUMP="$dump"
smoke_open_main
smoke_focus_editor 600
smoke_open_file "$home/run.py"
# The click below the text puts the caret on the empty last line: the fix is the line that
# prints the name.
smoke_focus_editor 600
xdotool type --delay 30 'print(name)'
xdotool key ctrl+s
fixed='name = "Ann"\r\nprint(name)'
smoke_wait_text "$home/run.py" 'print(name)' || true
smoke_expect_file "$home/run.py" "$fixed" "run.py, saved with the fix"

smoke_open_file "$home/hello.py"
smoke_focus_editor 600
sleep 0.3
smoke_shot before
xdotool key F5
smoke_wait_terminal_line "$dump" hello
smoke_expect_file "$home/run.py" "print('hello')\r\n" "run.py, the copy of hello.py"
sleep 0.3
smoke_shot after
# run.py's tab (the first, at x 27 to 123) turned unsaved; hello.py's tab beside it is as it was.
/usr/bin/python3 - "$home/before.png" "$home/after.png" <<'PY'
import sys
from PIL import Image, ImageChops
before, after = (Image.open(p).convert("RGB") for p in sys.argv[1:3])
def changed(box):
    return ImageChops.difference(before.crop(box), after.crop(box)).getbbox() is not None
if not changed((27, 20, 123, 40)):
    sys.exit("run.py's tab shows no unsaved mark after the Run wrote over its file")
if changed((124, 20, 220, 40)):
    sys.exit("hello.py's tab changed: the document that ran matches its file")
PY

# Close on run.py's tab (its menu button at x 104, then the menu's "Close") asks about the fix.
xdotool mousemove --window "$main" 75 30 click 1
sleep 0.3
smoke_click_menu 104 30 1 "the menu of run.py's tab"
click_main 147 86
smoke_wait_message_box 'Alert: Save Document\?'
smoke_message_box_ok
smoke_wait_text "$home/run.py" 'print(name)' || true
smoke_expect_file "$home/run.py" "$fixed" "run.py, saved again from its tab"
kill -0 "$pid"
echo "the run.py tab kept the fix, turned unsaved, asked at Close and wrote the fix back"
