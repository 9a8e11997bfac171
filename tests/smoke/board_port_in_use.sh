#!/usr/bin/env bash
# Under Xvfb, in CircuitPython mode: the board (pty_board.py, port 5) is held open by another
# program, a "sleep" with the port as its input, as a serial console would hold it. Run must
# refuse the port and name that program and its PID (read through $QVCODER_CONNECTION_LOG); once
# it has gone, the next Run opens the port and the board's reply reaches the terminal. $1 is the
# program.
set -euo pipefail
source "$(dirname "$0")/common.bash"
smoke_board_home
sleep 600 <>"$home/ttyQV5" &
holder=$!
smoke_board_upload "$1"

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
smoke_wait_board_reply "$dump"
echo "the held port was refused with its holder's name, and opened once it had gone"
