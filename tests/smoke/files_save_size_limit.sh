#!/usr/bin/env bash
# Under Xvfb with a file-size limit of 4 KB (ulimit -f): a save that would pass the limit shows
# the program's "Save File" message box, the old file stays whole and the program keeps running
# (it ignores SIGXFSZ). $1 is the program.
set -euo pipefail
source "$(dirname "$0")/common.bash"
smoke_home '[Startup]\r\nFast=y\r\n'
for _ in $(seq 240); do printf 'print(12345678)\r\n'; done | head -c 4080 >"$home/big.py"
before=$(md5sum <"$home/big.py")
printf '#!/bin/sh\nulimit -f 4\nexec "%s"\n' "$1" >"$home/limited"
chmod +x "$home/limited"
smoke_start "$home/limited"
smoke_open_main
smoke_focus_editor 600
smoke_open_file "$home/big.py"
smoke_focus_editor 600
xdotool key ctrl+End
xdotool type --delay 20 'print(999)'
xdotool key ctrl+s
dialog=
smoke_wait_message_box 'Save File'
kill -0 "$pid" || { echo "the program ended at the file-size limit" >&2; exit 1; }
if [ "$(md5sum <"$home/big.py")" != "$before" ]; then
  echo "the old file changed: $(wc -c <"$home/big.py") bytes" >&2
  exit 1
fi
echo "the save past the file-size limit was refused with a message; the old file is whole"
