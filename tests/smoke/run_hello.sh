#!/usr/bin/env bash
# Under Xvfb: the real program opens the launcher, "Diagnostics" shows the main window,
# print("hello") is typed and F5 runs it with python3; "hello" must reach the terminal window.
# The program writes the terminal's text (what Copy All would copy) to $QVCODER_TERMINAL_DUMP
# after each entry, which is how this test reads the window. $1 is the program.
set -euo pipefail
program="$1"
home=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$home"' EXIT
python=$(command -v python3)
printf '[General]\r\nPythonPath=%s\r\n[Startup]\r\nFast=y\r\n' "$python" >"$home/QVCoder.ini"
dump="$home/terminal.txt"

QVCODER_HOME="$home" QVCODER_TERMINAL_DUMP="$dump" QT_QPA_PLATFORM=xcb "$program" &
pid=$!

launcher=$(timeout 10 xdotool search --sync --onlyvisible --name '^Quorvane$' | head -n1)
xdotool mousemove --window "$launcher" 113 307 click 1
main=$(timeout 10 xdotool search --sync --onlyvisible --name '^QV Coder$' | head -n1)
xdotool windowmove "$main" 0 0
xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowfocus --sync "$main"
# Into the editor area, below the tab strip.
xdotool mousemove --window "$main" 200 200 click 1
xdotool type --delay 30 'print("hello")'
xdotool key F5

timeout 10 xdotool search --sync --onlyvisible --name '^Terminal$' >/dev/null
for _ in $(seq 100); do
  [ -f "$dump" ] && grep -qx $'hello\r' "$dump" && break
  sleep 0.1
done
if ! grep -qx $'hello\r' "$dump" 2>/dev/null; then
  echo "no line hello in the terminal; it holds:" >&2
  cat "$dump" >&2 2>/dev/null || echo "(nothing)" >&2
  exit 1
fi
[ "$(cat "$home/run.py")" = 'print("hello")' ] || { echo "run.py differs" >&2; exit 1; }
echo "hello reached the terminal"
