#!/usr/bin/env bash
# Under Xvfb, in CircuitPython mode: the board (pty_board.py, port 5) is held open by another
# program, a "sleep" with the port as its input, as a serial console would hold it. Run must
# refuse the port and name that program and its PID (read through $QVCODER_CONNECTION_LOG); once
# it has gone, the next Run opens the port and the board's reply reaches the terminal. $1 is the
# program.
set -euo pipefail
source "$(dirname "$0")/common.bash"
drive=$(mktemp -d)
smoke_home "[Circuit Python]\r\nEnabled=y\r\nDrive=$drive\r\n[Com]\r\nComLast=5\r\n[Startup]\r\nFast=y\r\n"
python3 "$(dirname "$0")/pty_board.py" "$home/ttyQV5" "$drive" &
board=$!
trap 'kill "${pid:-}" "$board" "${holder:-}" 2>/dev/null || true; rm -rf "$home" "$drive"' EXIT
for _ in $(seq 50); do
  [ -L "$home/ttyQV5" ] && break
  sleep 0.1
done
sleep 600 <>"$home/ttyQV5" &
holder=$!
log="$home/connection.txt"
dump="$home/terminal.txt"
smoke_start "$1" QVCODER_CONNECTION_LOG="$log" QVCODER_TERMINAL_DUMP="$dump" \
  QVCODER_SERIAL_PORTS="5=$home/ttyQV5"
smoke_open_main
smoke_focus_editor 0
xdotool type --delay 30 'print("hi")'
xdotool key F5

# Waits up to ten seconds for the file $1 to hold the text $2.
wait_for() {
  for _ in $(seq 100); do
    grep -qF "$2" "$1" 2>/dev/null && return 0
    sleep 0.1
  done
  echo "$1 never held \"$2\"; it holds:" >&2
  cat "$1" >&2 2>/dev/null || echo "(nothing)" >&2
  return 1
}
wait_for "$log" "is in use by sleep (PID $holder)"
if grep -q "Opened OK" "$log"; then
  echo "the port was opened although sleep held it" >&2
  exit 1
fi

kill "$holder"
wait "$holder" 2>/dev/null || true
holder=
xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowfocus --sync "$main"
xdotool key F5
wait_for "$log" "Opened OK"
for _ in $(seq 100); do
  grep -qx $'hello from the board\r' "$dump" 2>/dev/null && break
  sleep 0.1
done
if ! grep -qx $'hello from the board\r' "$dump" 2>/dev/null; then
  echo "the board's reply did not reach the terminal; it holds:" >&2
  cat "$dump" >&2 2>/dev/null || echo "(nothing)" >&2
  exit 1
fi
echo "the held port was refused with its holder's name, and opened once it had gone"
