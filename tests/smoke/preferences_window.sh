#!/usr/bin/env bash
# Under Xvfb: the main window's gear button opens "Preferences"; ticking "Auto indent" there
# writes AutoIndent=y into the settings file at once. $1 is the program.
set -euo pipefail
source "$(dirname "$0")/common.bash"
smoke_home '[Startup]\r\nFast=y\r\n'
smoke_start "$1"
smoke_open_main
xdotool windowmove "$main" 0 0
sleep 0.3
eval "$(xdotool getwindowgeometry --shell "$main")"
# The gear is the first picture button of the icon row at the bottom right corner.
xdotool mousemove --window "$main" $((WIDTH - 80)) $((HEIGHT - 12)) click 1
prefs=$(timeout 10 xdotool search --sync --onlyvisible --name '^Preferences$' | head -n1)
[ -n "$prefs" ] || { echo "the preferences window did not appear" >&2; exit 1; }
grep -q 'AutoIndent=y' "$home/QVCoder.ini" && { echo "AutoIndent was already on" >&2; exit 1; }
# "Auto indent" in the Editor frame.
xdotool mousemove --window "$prefs" 204 183 click 1
written=no
for _ in $(seq 30); do
  grep -q 'AutoIndent=y' "$home/QVCoder.ini" && { written=yes; break; }
  sleep 0.1
done
if [ "$written" != yes ]; then
  echo "AutoIndent=y was not written" >&2
  cat "$home/QVCoder.ini" >&2
  exit 1
fi

# Closing the launcher still ends the program while the preferences window is open.
xdotool windowmove "$main" 600 300
xdotool windowmove "$prefs" 600 0
sleep 0.3
xdotool mousemove --window "$launcher" 540 14 click 1
for _ in $(seq 50); do
  if ! kill -0 "$pid" 2>/dev/null; then
    wait "$pid" || true
    echo "settings written, program ended"
    exit 0
  fi
  sleep 0.1
done
echo "the program did not end with its launcher" >&2
exit 1
