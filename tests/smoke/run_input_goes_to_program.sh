#!/usr/bin/env bash
# Under Xvfb: a program asking input("Guess: ") is opened, the editor clicked and F5 pressed; "Bob"
# and Return, typed without a click in the terminal, must answer the program (read through
# $QVCODER_TERMINAL_DUMP) and leave the source on disk, "run.py" and the document's tab (its
# modified mark) as they were. F5 in the terminal runs it again. A click in the editor then takes
# the keyboard back: what is typed next goes into the document, as Ctrl+S shows. $1 is the program.
set -euo pipefail
source "$(dirname "$0")/common.bash"
smoke_python_home
program="$home/guess.py"
source_text='answer = input("Guess: ")\r\nprint("You said " + answer)\r\n'
printf '%b' "$source_text" >"$program"
smoke_start "$1" QVCODER_TERMINAL_DUMP="$dump"
smoke_open_main
smoke_focus_editor 0
smoke_open_file "$program"
smoke_focus_editor 0
sleep 0.3
smoke_shot before
xdotool key F5

terminal=$(timeout 10 xdotool search --sync --onlyvisible --name '^Terminal$' | head -n1)
smoke_wait_keyboard "$terminal" "the terminal"
# The answer is typed once the program asks for it: a line sent before it starts reaches nothing.
smoke_wait_text "$dump" 'Guess: ' 100 || { echo "the program did not ask" >&2; exit 1; }
xdotool type --delay 50 'Bob'
xdotool key Return
smoke_wait_terminal_line "$dump" 'Guess: You said Bob'
smoke_expect_file "$program" "$source_text" "the source on disk"
smoke_expect_file "$home/run.py" "$source_text" "run.py"
smoke_shot after
# The tab strip (its modified mark) looks as it did before the run.
/usr/bin/python3 - "$home/before.png" "$home/after.png" <<'PY'
import sys
from PIL import Image, ImageChops
tabs = (0, 20, 300, 40)
before, after = (Image.open(p).convert("RGB").crop(tabs) for p in sys.argv[1:3])
if ImageChops.difference(before, after).getbbox():
    sys.exit("the document's tab changed: the answer went into the document")
PY

# The keyboard is still in the terminal: F5 there runs the program again, and a line ended the way
# typing tools end it (the Linefeed key) answers it.
xdotool key F5
# A new prompt stands alone on its line until it is answered.
smoke_wait_text "$dump" '^Guess: $' 100 || { echo "F5 in the terminal did not run" >&2; exit 1; }
xdotool type --delay 50 $'Ann\n'
smoke_wait_terminal_line "$dump" 'Guess: You said Ann'
smoke_expect_file "$program" "$source_text" "the source on disk after the second run"

# Back in the editor the keys edit the document again; saved, the file shows them.
xdotool mousemove --window "$main" 200 200 click 1
smoke_wait_keyboard "$main" "the main window"
xdotool type --delay 50 'zz'
xdotool key ctrl+s
if ! smoke_wait_text "$program" zz; then
  echo "the keys after a click in the editor did not reach it" >&2
  exit 1
fi
if grep -q Bob "$program"; then
  echo "the answer went into the source" >&2
  exit 1
fi
echo "Bob answered the program and a click in the editor took the keyboard back"
