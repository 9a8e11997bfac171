#!/usr/bin/env bash
# Under Xvfb, the editor tools in the real program: Ctrl+F shows "Find" and a search selects the
# match in the editor (typing then replaces it); View > Outline lists the def and a click on it
# moves the caret to that line; File > Open Sample opens each sample as a new document. The saved
# files show each step. $1 is the program.
set -euo pipefail
source "$(dirname "$0")/common.bash"
smoke_home '[Startup]\r\nFast=y\r\n'
smoke_start "$1"
smoke_open_main
smoke_focus_editor 0

focus_main() {
  xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowfocus --sync "$main"
}

xdotool type --delay 30 'x = 1'
xdotool key Return
xdotool type --delay 30 'def area(r):'
xdotool key Return
xdotool type --delay 30 'return r'
xdotool key Return

xdotool key ctrl+f
find=$(timeout 10 xdotool search --sync --onlyvisible --name '^Find$' | head -n1)
[ -n "$find" ] || { echo "Ctrl+F showed no Find window" >&2; exit 1; }
smoke_wait_keyboard "$find" "the Find window"
xdotool type --delay 40 'area'
sleep 0.3
focus_main
xdotool type --delay 30 'zone'

# View > Outline, then a click on its first entry puts the caret at the end of the def's line.
open_menu 189
click_main 220 163
outline=$(smoke_wait_window Outline)
[ -n "$outline" ] || { echo "View > Outline showed no Outline window" >&2; exit 1; }
xdotool mousemove --window "$outline" 60 50 click 1
sleep 0.3
focus_main
xdotool type --delay 30 ' # here'
smoke_save_as "$home/tools.py"
expected=$'x = 1\r\ndef zone(r): # here\r\nreturn r\r\n'
if ! printf '%s' "$expected" | cmp -s - "$home/tools.py"; then
  echo "the find or the outline jump did not reach the editor:" >&2
  od -An -c "$home/tools.py" >&2
  exit 1
fi

# File > Open Sample: each sample becomes a new document, saved under its own name here. The
# outline window stays above the main window, so it moves out of the menu's way first.
xdotool windowmove "$outline" 850 500
first_lines=('# Sine Wave Plot' '# Light Ray Simulation' '# Circuit Python Blink with Print')
for i in 0 1 2; do
  open_menu 112
  smoke_click_menu 166 143 1 "the Open Sample menu"
  click_main 300 143
  click_main 400 $((143 + 22 * i))
  # A click into the editor, once the menus have closed, gives it the keyboard back.
  smoke_wait_menus_closed
  click_main 300 400
  smoke_save_as "$home/sample$i.py" ctrl+shift+s
  if [ "$(head -n1 "$home/sample$i.py" | tr -d '\r')" != "${first_lines[$i]}" ]; then
    echo "sample $i did not open as a new document:" >&2
    head -n3 "$home/sample$i.py" >&2
    exit 1
  fi
done
[ "$(tr -cd '\n' <"$home/sample1.py" | wc -c)" -eq 349 ] || { echo "sample 1 is cut" >&2; exit 1; }
echo "find, outline and the three samples reached the editor"
