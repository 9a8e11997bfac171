#!/usr/bin/env bash
# Under Xvfb with a window manager (openbox), which activates a window only when asked: each
# window the program shows takes the keyboard from the editor behind it. Letters and Return
# typed at each window go to that window, never into the document, so the document saved at the
# end holds only what was typed into the editor. A message box asked for again while it is open
# takes the keyboard again. $1 is the program.
set -euo pipefail
source "$(dirname "$0")/common.bash"
# At most three documents, so that three fill the table and Ctrl+O says so.
smoke_home '[General]\r\nDocNumMax=3\r\n[Startup]\r\nFast=y\r\n'
smoke_window_manager
smoke_start "$1"
smoke_open_main
smoke_focus_editor 0

# The item at y of the menu whose title stands at x of the menu bar; the menus close.
menu_item() {
  open_menu "$1"
  click_main $(($1 + 50)) "$2"
  smoke_wait_menus_closed
}
# Waits up to five seconds for the window named $1 to be the active window, then types two
# letters and Return at it and moves it out of the editor's way. The keyboard first goes back to
# the editor.
type_at() {
  local name=
  for _ in $(seq 50); do
    name=$(xdotool getactivewindow getwindowname 2>/dev/null || true)
    [ "$name" = "$1" ] && break
    sleep 0.1
  done
  if [ "$name" != "$1" ]; then
    echo "\"$1\" did not take the keyboard; it is with \"$name\"" >&2
    exit 1
  fi
  xdotool type --delay 30 'qq'
  xdotool key Return
  sleep 0.3
  xdotool windowmove "$(xdotool getactivewindow)" 820 620
  smoke_focus_editor 0
}

# File > New twice; the third document is the one typed into and saved.
menu_item 112 51
smoke_focus_editor 0
menu_item 112 51
smoke_focus_editor 0
xdotool type --delay 30 'abc def'

# The message box: Ctrl+O with the table full, then File > Close Document and File > Exit, both
# of which ask about the unsaved edits in the box that is still open.
xdotool key ctrl+o
type_at 'Alert: Open Document Limit'
menu_item 112 211
type_at 'Alert: Save Document?'
menu_item 112 281
type_at 'Alert: Unsaved Documents'
# View > Preferences, Outline, Clipboards and Serial Terminal; Color Scheme > Setup Custom
# Scheme; Help > Help and About.
menu_item 189 275
type_at 'Preferences'
menu_item 189 163
type_at 'Outline'
menu_item 189 141
type_at 'Clipboards'
menu_item 189 253
type_at 'Serial Monitor/Terminal'
menu_item 259 163
type_at 'Custom Color Scheme'
menu_item 497 51
type_at 'Help:  QV Coder'
menu_item 497 73
type_at 'About QV Coder'

smoke_save_as "$home/typed.py"
smoke_expect_file "$home/typed.py" 'abc def' "keys typed at the windows reached the document"
echo "every window took the keyboard; the document holds what was typed into it"
