#!/usr/bin/env bash
# Under Xvfb: with two edited documents the launcher's close box asks "Alert: Unsaved
# Documents". "Don't close" keeps the launcher, the main window and both documents: Ctrl+S then
# writes each one's edit. A later close answered "Close anyway" ends the program, and the edit
# made after the saves stays unsaved. $1 is the program.
set -euo pipefail
source "$(dirname "$0")/common.bash"
smoke_two_edited_documents "$1"

visible() { xdotool search --onlyvisible --name "$1" | grep -qx "$2"; }
# The launcher's close box, at the right of its title strip.
xdotool mousemove --window "$launcher" 540 14 click 1
smoke_wait_message_box 'Alert: Unsaved Documents'
# "Don't close", the first button of the box's row.
xdotool mousemove --window "$box" 110 185 click 1
sleep 0.5
kill -0 "$pid"
visible '^Quorvane$' "$launcher" || { echo "the launcher went away" >&2; exit 1; }
visible '^QV Coder$' "$main" || { echo "the main window went away" >&2; exit 1; }
# The launcher still answers: "Diagnostics" brings up the same main window.
kept="$main"
smoke_open_main
[ "$main" = "$kept" ] || { echo "a new main window came up" >&2; exit 1; }

# Both documents are still open with their edits: hello.py is active, then enter.py's tab.
smoke_focus_editor 600
xdotool key ctrl+s
xdotool mousemove --window "$main" 171 30 click 1
smoke_focus_editor 600
xdotool key ctrl+s
{ smoke_wait_text "$home/hello.py" '#A' && smoke_wait_text "$home/enter.py" '#B'; } || true
smoke_expect_file "$home/hello.py" "print('hello')\r\n#A" 'hello.py, saved after "Don'"'"'t close"'
smoke_expect_file "$home/enter.py" 'name = input()\r\n#B' 'enter.py, saved after "Don'"'"'t close"'

xdotool type 'x'
xdotool mousemove --window "$launcher" 540 14 click 1
smoke_wait_message_box 'Alert: Unsaved Documents'
# "Close anyway", the second button.
xdotool mousemove --window "$box" 296 185 click 1
for _ in $(seq 50); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
  echo "the program did not end after \"Close anyway\"" >&2
  exit 1
fi
smoke_expect_file "$home/enter.py" 'name = input()\r\n#B' 'enter.py, after "Close anyway"'
echo "the launcher's close asked; \"Don't close\" kept both windows and documents"
