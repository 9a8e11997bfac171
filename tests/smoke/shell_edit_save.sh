#!/usr/bin/env bash
# Under Xvfb: the real program opens the launcher, "Diagnostics" shows the main window, two typed
# lines are saved with Ctrl+S through the "Save File As" dialog, and the file on disk has CR LF
# line ends. $1 is the program.
set -euo pipefail
program="$1"
home=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$home"' EXIT
printf '[Startup]\r\nFast=y\r\n' >"$home/QVCoder.ini"
target="$home/two_lines.py"

QVCODER_HOME="$home" QT_QPA_PLATFORM=xcb "$program" &
pid=$!

launcher=$(timeout 10 xdotool search --sync --onlyvisible --name '^Quorvane$' | head -n1)
xdotool mousemove --window "$launcher" 113 307 click 1
main=$(timeout 10 xdotool search --sync --onlyvisible --name '^QV Coder$' | head -n1)
xdotool windowmove "$main" 600 0
xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowfocus --sync "$main"
# Into the editor area, below the tab strip.
xdotool mousemove --window "$main" 200 200 click 1
xdotool type --delay 30 'print(1)'
xdotool key Return
xdotool type --delay 30 'print(2)'
xdotool key ctrl+s

dialog=$(timeout 10 xdotool search --sync --onlyvisible --name 'Save File As' | head -n1)
xdotool windowfocus --sync "$dialog"
xdotool key ctrl+a
xdotool type --delay 20 "$target"
xdotool key Return

for _ in $(seq 50); do
  [ -s "$target" ] && break
  sleep 0.1
done
[ -f "$target" ] || { echo "no file at $target" >&2; exit 1; }
expected=$(printf 'print(1)\r\nprint(2)' | od -An -c)
actual=$(od -An -c "$target")
if [ "$actual" != "$expected" ]; then
  echo "the saved file differs:" >&2
  echo "$actual" >&2
  exit 1
fi
echo "saved with CR LF line ends"
