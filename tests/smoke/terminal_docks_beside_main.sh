#!/usr/bin/env bash
# Under Xvfb with openbox on a laptop screen: F5 docks the terminal (400 wide) beside the main
# window (800 wide) where it covers none of it. With room at the right it stands there; with the
# main window in the screen's right half it docks at the left; with room at neither side the
# main window moves over to make room at the right. $1 is the program.
# screen: 1366x768x24
set -euo pipefail
source "$(dirname "$0")/common.bash"
smoke_python_home
smoke_window_manager
smoke_start "$1"
smoke_open_main

# Puts the main window at ($1, 84), runs with F5 and expects the terminal at ($2, 84) and the
# main window at ($3, 84).
expect_docked() {
  xdotool windowmove "$main" "$1" 84
  for _ in $(seq 30); do
    [ "$(smoke_geometry "$main")" = "$1 84 800 600" ] && break
    sleep 0.1
  done
  xdotool windowactivate --sync "$main" 2>/dev/null || true
  xdotool mousemove --window "$main" 200 200 click 1
  xdotool key F5
  local term
  term=$(timeout 10 xdotool search --sync --onlyvisible --name '^Terminal$' | head -n1)
  [ -n "$term" ] || { echo "the terminal did not appear" >&2; exit 1; }
  local want="$2 84 $3 84" now= tx ty tw th mx my mw mh
  for _ in $(seq 30); do
    read -r tx ty tw th < <(smoke_geometry "$term")
    read -r mx my mw mh < <(smoke_geometry "$main")
    now="$tx $ty $mx $my"
    [ "$now" = "$want" ] && break
    sleep 0.1
  done
  if [ "$now" != "$want" ]; then
    echo "main window at $1: terminal and main window at $now, not $want" >&2
    exit 1
  fi
  echo "main window at $1: the terminal at $tx,$ty ($tw x $th), the main window at $mx,$my"
}

expect_docked 100 900 100
expect_docked 560 160 560
expect_docked 283 966 166
