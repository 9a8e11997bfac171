#!/usr/bin/env bash
# Under Xvfb, in CircuitPython mode: a temporary folder is the board's drive and a pseudo-terminal
# (pty_board.py) is the board, named as port 5 through $QVCODER_SERIAL_PORTS and [Com] ComLast.
# F5 writes code.py onto the drive, the board "reloads" and prints, and its reply must reach the
# terminal window (read through $QVCODER_TERMINAL_DUMP). The terminal's "Connect" button must
# then open the "Serial Connection" window. $1 is the program.
set -euo pipefail
source "$(dirname "$0")/common.bash"
smoke_board_home
smoke_board_upload "$1"

terminal=$(timeout 10 xdotool search --sync --onlyvisible --name '^Terminal$' | head -n1)
smoke_wait_board_reply "$dump"
[ "$(cat "$drive/code.py")" = 'print("hi")' ] || { echo "code.py differs" >&2; exit 1; }

# "Connect" is the second button of the row at (30, 1): "Clear" is 45 wide, one pixel apart. The
# terminal moves down first, out from under the health bar at the screen's top right.
xdotool windowmove --sync "$terminal" 600 300
xdotool mousemove --window "$terminal" 106 10 click 1
if ! timeout 10 xdotool search --sync --onlyvisible --name '^Serial Connection$' >/dev/null; then
  echo "Connect did not open the Serial Connection window" >&2
  exit 1
fi
echo "the board's reply reached the terminal and Connect opened Serial Connection"
