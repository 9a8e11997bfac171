#!/usr/bin/env bash
# Under Xvfb, on a machine without MIDI: with [Sound] Mode 1 every typed key asks for a tone, and
# typing goes on; View > Sound Diagnostics opens and lists the failures in its MIDI error log;
# View > Sound Properties opens; typing still works with both windows open. $1 is the program.
set -euo pipefail
source "$(dirname "$0")/common.bash"
smoke_home '[Startup]\r\nFast=y\r\n[Sound]\r\nMode=1\r\n'
dump="$home/sound_view.txt"
target="$home/typed.py"
smoke_start "$1" QVCODER_SOUND_DUMP="$dump"
smoke_open_main
smoke_focus_editor 0
xdotool type --delay 30 'print(1)'

# The menu button, then "View" in the menu bar window, then an item of the View menu, at their
# places with the main window at the screen's top left.
view_menu_item() {
  open_menu 188
  click_main "$1" "$2"
}
view_menu_item 254 411
diagnostics=$(smoke_wait_window 'Sound Generation Diagnostics')
[ -n "$diagnostics" ] || { echo "the sound diagnostics did not open" >&2; exit 1; }
for _ in $(seq 30); do
  [ -s "$dump" ] && break
  sleep 0.1
done
if [ -e /dev/snd/seq ]; then
  grep -q '^\[Devices\]' "$dump" || { echo "no view written" >&2; exit 1; }
else
  # No sequencer: the device start's failure, then the typed keys' tones that went nowhere.
  for line in '001:  \[GetDevCaps\]  (6) ' '\[Note On\]  (5) No MIDI output device is open.'; do
    grep -q "$line" "$dump" || { echo "the error log lacks $line:" >&2; cat "$dump" >&2; exit 1; }
  done
fi
xdotool windowmove "$diagnostics" 700 500

view_menu_item 250 319
props=$(smoke_wait_window 'Sound Properties')
[ -n "$props" ] || { echo "the sound properties did not open" >&2; exit 1; }
xdotool windowmove "$props" 900 0

xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowfocus --sync "$main"
xdotool mousemove --window "$main" 300 200 click 1
xdotool key End
xdotool type --delay 30 ' # ok'
smoke_save_as "$target"
text=$(tr -d '\r\n' <"$target")
[ "$text" = "print(1) # ok" ] || { echo "typed text lost: '$text'" >&2; exit 1; }
echo "typing kept working; diagnostics and sound properties opened; failures listed"
