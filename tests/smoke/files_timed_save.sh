#!/usr/bin/env bash
# Under Xvfb: with "Timed Save" at 5 minutes and its minute shortened to 200 ms by
# $QVCODER_TIMED_SAVE_MINUTE_MS (a period of one second), an edited file is saved in place by
# itself. With its folder gone the save fails: the "Timed Save" message box says so once, the
# periods after it stay quiet, and once the folder is back the next period saves the edits.
# $1 is the program.
set -euo pipefail
source "$(dirname "$0")/common.bash"
smoke_home '[Auto Save]\r\nTimedSave=1\r\n[Startup]\r\nFast=y\r\n'
mkdir "$home/lesson"
target="$home/lesson/timed.py"
printf 'x = 1\r\n' >"$target"
smoke_start "$1" QVCODER_TIMED_SAVE_MINUTE_MS=200
smoke_open_main
smoke_focus_editor 600
smoke_open_file "$target"
smoke_focus_editor 600
xdotool type --delay 20 '#saved'
smoke_wait_text "$target" '#saved' || { echo "the timed save did not write the file" >&2; exit 1; }
echo "the edits were saved by themselves"

rm -rf "$home/lesson"
xdotool type --delay 20 '#later'
smoke_wait_message_box 'Timed Save'
smoke_message_box_ok
# Three more periods, each failing again.
sleep 3
if xdotool search --onlyvisible --name '^Timed Save$' >/dev/null; then
  echo "the failure was told again" >&2
  exit 1
fi
echo "the failed save was told once"

mkdir "$home/lesson"
if ! smoke_wait_text "$target" '#later'; then
  echo "with the folder back the edits were not saved" >&2
  exit 1
fi
echo "with the folder back the next period saved the edits"
