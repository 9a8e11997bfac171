#!/usr/bin/env bash
# Under Xvfb: in the real program a right click in the editor pops up its context menu, and the
# keyboard chooses its last item, "Insert 3 Blank Lines"; the saved document then holds the typed
# letter and three more line ends. $1 is the program.
set -euo pipefail
source "$(dirname "$0")/common.bash"
smoke_home '[Startup]\r\nFast=y\r\n'
target="$home/blank_lines.py"
smoke_start "$1"
smoke_open_main
smoke_focus_editor 600
xdotool type --delay 30 'x'
# The context menu grabs the keyboard once it is shown: Up from no item picks the last one.
smoke_click_menu 200 200 3 "the editor's context menu"
xdotool key Up
xdotool key Return
smoke_wait_menus_closed
xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowfocus --sync "$main"
smoke_save_as "$target"
letters=$(tr -d '\r\n' <"$target")
if [ "$letters" != "x" ] || [ "$(tr -cd '\n' <"$target" | wc -c)" -ne 3 ]; then
  echo "the saved document is not x with three blank lines:" >&2
  od -An -c "$target" >&2
  exit 1
fi
echo "three blank lines inserted from the context menu"
