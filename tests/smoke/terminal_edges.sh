#!/usr/bin/env bash
# Under Xvfb: the terminal window of the real program resizes by dragging its top, right and
# bottom edges with the mouse, and not by its left edge. $1 is the program.
set -euo pipefail
source "$(dirname "$0")/common.bash"
smoke_python_home
smoke_start "$1"
smoke_open_main
smoke_focus_editor 0
xdotool type --delay 30 'print(1)'
xdotool key F5
term=$(timeout 10 xdotool search --sync --onlyvisible --name '^Terminal$' | head -n1)
[ -n "$term" ] || { echo "the terminal did not appear" >&2; exit 1; }

geometry() { smoke_geometry "$term"; }

# Room above the terminal: it follows the main window down, its top to the main window's at 200.
xdotool windowmove "$main" 0 200
for _ in $(seq 100); do
  read -r _ y _ _ < <(geometry)
  [ "$y" -eq 200 ] && break
  sleep 0.1
done
[ "$y" -eq 200 ] || { echo "the terminal did not follow the main window down" >&2; exit 1; }

# Presses at ($1, $2) on the screen, moves by ($3, $4) in steps and lets go; then a moment passes,
# in which a drag that must change nothing would show its change.
drag() {
  xdotool mousemove "$1" "$2"
  sleep 0.2
  xdotool mousedown 1
  for step in 1 2 3 4; do
    xdotool mousemove $(($1 + $3 * step / 4)) $(($2 + $4 * step / 4))
    sleep 0.05
  done
  xdotool mouseup 1
  sleep 0.4
}

# Drags the edge at ($2, $3) by ($4, $5) and expects the geometry "$6" (x y width height) within
# ten seconds.
expect_drag() {
  local name="$1"
  drag "$2" "$3" "$4" "$5"
  local now
  for _ in $(seq 100); do
    now=$(geometry)
    [ "$now" = "$6" ] && break
    sleep 0.1
  done
  if [ "$now" != "$6" ]; then
    echo "after a drag of the $name edge the terminal is at $now, not $6" >&2
    exit 1
  fi
}

read -r x y w h < <(geometry)
expect_drag top $((x + w / 2)) $((y + 1)) 0 -60 "$x $((y - 60)) $w $((h + 60))"
read -r x y w h < <(geometry)
expect_drag right $((x + w - 2)) $((y + h / 2)) 50 0 "$x $y $((w + 50)) $h"
read -r x y w h < <(geometry)
expect_drag bottom $((x + w / 2)) $((y + h - 2)) 0 40 "$x $y $w $((h + 40))"
read -r x y w h < <(geometry)
expect_drag left $((x + 1)) $((y + h / 2)) -50 0 "$x $y $w $h"
echo "the terminal resized by its top, right and bottom edges, not by its left"
