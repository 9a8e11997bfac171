#!/usr/bin/env bash
# Under Xvfb, in CircuitPython mode: the board (pty_board.py, port 5) is connected, then unplugged
# (its process ends) and plugged in again while another program, a "sleep" with the port as its
# input, holds it. The reopen attempts must name that program and its PID once in the connection
# log (read through $QVCODER_CONNECTION_LOG); a Run while the connection waits must try at once
# and say so again; once the program has gone, a Run opens the port and the board's reply reaches
# the terminal. $1 is the program.
set -euo pipefail
source "$(dirname "$0")/common.bash"
smoke_board_home
smoke_board_upload "$1"
smoke_wait_board_reply "$dump"

# Fails unless the log comes to hold the text $1 exactly $2 times within five seconds.
expect_in_log() {
  local count=0
  for _ in $(seq 50); do
    count=$(grep -cF -- "$1" "$log" || true)
    [ "$count" -eq "$2" ] && return 0
    sleep 0.1
  done
  echo "the log holds \"$1\" $count times, not $2; it holds:" >&2
  cat "$log" >&2
  exit 1
}
run_again() {
  xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowfocus --sync "$main"
  xdotool key F5
}

# Unplugged: the board and the name of its port go.
kill "$board"
wait "$board" 2>/dev/null || true
rm -f "$home/ttyQV5"
smoke_wait_text "$log" "Hardware Lost on COM5" 100 || { echo "the loss was not noticed" >&2; exit 1; }

# Plugged in again, and held by another program before the port's name leads to it.
python3 "$(dirname "$0")/pty_board.py" "$home/ttyQVnew" "$drive" &
board=$!
for _ in $(seq 50); do
  [ -L "$home/ttyQVnew" ] && break
  sleep 0.1
done
sleep 600 <>"$home/ttyQVnew" &
holder=$!
ln -s "$(readlink "$home/ttyQVnew")" "$home/ttyQV5"
held="is in use by sleep (PID $holder)"
expect_in_log "$held" 1
sleep 3 # three more attempts, which must not repeat it
expect_in_log "$held" 1
run_again
expect_in_log "$held" 2

kill "$holder"
wait "$holder" 2>/dev/null || true
holder=
: >"$dump"
run_again
expect_in_log "Baud:9600 Opened OK" 2
smoke_wait_board_reply "$dump"
echo "the holder was named once, a Run tried at once, and the board came back once it had gone"
