#!/usr/bin/env bash
# Under Xvfb: the main window's gear button opens "Preferences"; ticking "Auto indent" there
# writes AutoIndent=y into the settings file at once. $1 is the program.
set -euo pipefail
program="$1"
home=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$home"' EXIT
printf '[Startup]\r\nFast=y\r\n' >"$home/QVCoder.ini"

QVCODER_HOME="$home" QT_QPA_PLATFORM=xcb "$program" &
pid=$!

launcher=$(timeout 10 xdotool search --sync --onlyvisible --name '^Quorvane$' | head -n1)
xdotool mousemove --window "$launcher" 113 307 click 1
main=$(timeout 10 xdotool search --sync --onlyvisible --name '^QV Coder$' | head -n1)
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
