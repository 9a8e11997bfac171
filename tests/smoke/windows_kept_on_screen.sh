#!/usr/bin/env bash
# Under Xvfb on a laptop screen, with a window manager that keeps windows whole on the screen as
# KDE's and GNOME's do: the main window (800 wide) dragged by its title bar past the right edge
# stops against it. The next drag keeps it under the pointer, and F5 docks the terminal (400
# wide) beside the place where the main window really is, covering none of it. With the terminal
# shown, a drag past the left edge leaves the terminal at the main window's right edge.
# $1 is the program; $QVC_KEEPER_WM the window manager.
# screen: 1366x768x24
set -euo pipefail
source "$(dirname "$0")/common.bash"
smoke_python_home
smoke_window_manager keeper
smoke_start "$1"
smoke_open_main

# Waits up to five seconds until the window $1 stands at x $2, y $3; fails naming it ($4).
expect_place() {
  local x y w h
  for _ in $(seq 50); do
    read -r x y w h < <(smoke_geometry "$1")
    [ "$x $y" = "$2 $3" ] && return 0
    sleep 0.1
  done
  echo "$4 stands at $x,$y, not at $2,$3" >&2
  exit 1
}

# Drags the main window by its title bar, 300 pixels from its left edge, by $1 pixels across,
# in steps of 20 pixels, as a hand does.
drag_title_bar() {
  local x y w h
  read -r x y w h < <(smoke_geometry "$main")
  local from=$((x + 300)) at=$((y + 12))
  xdotool mousemove --sync "$from" "$at"
  xdotool mousedown 1
  local steps=$(( (${1#-} + 19) / 20 )) sign=1
  [ "$1" -lt 0 ] && sign=-1
  for i in $(seq "$steps"); do
    local step=$((i * 20))
    [ "$step" -gt "${1#-}" ] && step=${1#-}
    xdotool mousemove "$((from + sign * step))" "$at"
    sleep 0.02
  done
  sleep 0.2
  xdotool mouseup 1
}

xdotool windowmove "$main" 100 84
expect_place "$main" 100 84 "the main window, moved"

# The window touches the right edge after 466 pixels; the pointer goes 134 further.
drag_title_bar 600
expect_place "$main" 566 84 "the main window, dragged past the right edge"
sleep 0.5
drag_title_bar -300
expect_place "$main" 266 84 "the main window, dragged back 300 pixels"
echo "the drag back left the main window at 266,84, under the pointer"

drag_title_bar 500
expect_place "$main" 566 84 "the main window, dragged past the right edge again"
xdotool mousemove --window "$main" 200 200 click 1
xdotool windowfocus --sync "$main"
xdotool key F5
term=$(smoke_wait_window Terminal)
[ -n "$term" ] || { echo "the terminal did not appear" >&2; exit 1; }
expect_place "$term" 166 84 "the terminal, docked at the main window's left"
expect_place "$main" 566 84 "the main window, with the terminal docked"
echo "F5 docked the terminal at 166,84, beside the main window at 566,84"

drag_title_bar -700
expect_place "$main" 0 84 "the main window, dragged past the left edge"
expect_place "$term" 800 84 "the terminal, following the main window"
echo "past the left edge the terminal follows to 800,84, the main window's right edge"
