#!/usr/bin/env bash
# Under Xvfb: opening a FIFO with Ctrl+O shows the program's message box instead of hanging, and
# the window still answers: a file holding "abc", emptied with three Backspaces and saved with
# Ctrl+S, is 0 bytes on disk. $1 is the program.
set -euo pipefail
source "$(dirname "$0")/common.bash"
smoke_home '[Startup]\r\nFast=y\r\n'
mkfifo "$home/pipe.py"
printf 'abc' >"$home/abc.py"
smoke_start "$1"
smoke_open_main
smoke_focus_editor 600
smoke_open_file "$home/pipe.py"
smoke_wait_message_box 'Open File'
smoke_message_box_ok
smoke_focus_editor 600
smoke_open_file "$home/abc.py"
smoke_focus_editor 600
xdotool key ctrl+End BackSpace BackSpace BackSpace ctrl+s
for _ in $(seq 50); do
  [ -s "$home/abc.py" ] || break
  sleep 0.1
done
if [ -s "$home/abc.py" ]; then
  echo "the emptied document was not saved: $(od -An -c "$home/abc.py")" >&2
  exit 1
fi
kill -0 "$pid"
echo "the FIFO was refused with a message and the emptied file saved as 0 bytes"
