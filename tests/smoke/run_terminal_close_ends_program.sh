#!/usr/bin/env bash
# Under Xvfb: a runaway program that started another one (subprocess.Popen) loops without end.
# Closing the terminal with its close button must end both; the next Run starts afresh and its
# input() is answered from the terminal's input line. $1 is the program.
set -euo pipefail
source "$(dirname "$0")/common.bash"
smoke_python_home
program="$home/runaway.py"
printf '%b' 'import os, subprocess\r\nhelper = subprocess.Popen(["sleep", "987"])\r\n' \
  'print("pids", os.getpid(), helper.pid)\r\nwhile True:\r\n    pass\r\n' >"$program"
smoke_start "$1" QVCODER_TERMINAL_DUMP="$dump"
smoke_open_main
smoke_focus_editor 0
smoke_open_file "$program"
smoke_focus_editor 0
xdotool key F5
terminal=$(smoke_wait_window Terminal)
smoke_wait_text "$dump" '^pids ' 100 || { echo "the program did not start" >&2; exit 1; }
read -r _ looper helper < <(grep '^pids ' "$dump" | tr -d '\r')
trap 'kill "$pid" 2>/dev/null || true; kill -9 "$looper" "$helper" 2>/dev/null || true; rm -rf "$home"' EXIT

# A process that runs no more: gone, or ended and waiting for its parent to collect it.
ended() {
  local state
  state=$(ps -o stat= -p "$1" 2>/dev/null || true)
  [ -z "$state" ] || [ "${state:0:1}" = Z ]
}
for process in "$looper" "$helper"; do
  if ended "$process"; then
    echo "process $process ended before the terminal closed" >&2
    exit 1
  fi
done

# The terminal's close button, at the right end of its title strip.
xdotool mousemove --window "$terminal" 374 10 click 1
for _ in $(seq 50); do
  if ended "$looper" && ended "$helper"; then
    break
  fi
  sleep 0.1
done
for process in "$looper" "$helper"; do
  ended "$process" || { echo "process $process still runs after the terminal closed" >&2; exit 1; }
done
if xdotool search --onlyvisible --name '^Terminal$' >/dev/null; then
  echo "the terminal is still shown" >&2
  exit 1
fi

# The next Run starts afresh in a new terminal.
printf '%b' 'name = input("Name: ")\r\nprint("hi " + name)\r\n' >"$home/ask.py"
smoke_focus_editor 0
smoke_open_file "$home/ask.py"
smoke_focus_editor 0
xdotool key F5
terminal=$(smoke_wait_window Terminal)
smoke_wait_text "$dump" '^Name: ' 100 || { echo "the next run did not ask" >&2; exit 1; }
smoke_wait_keyboard "$terminal" "the new terminal"
xdotool type --delay 50 'Ann'
xdotool key Return
smoke_wait_terminal_line "$dump" 'Name: hi Ann'
echo "closing the terminal ended the runaway program and its helper; the next run worked"
