#!/usr/bin/env bash
# The share of one core that each screen effect costs the real program under Xvfb: a main window
# sized so the editor's text area is about 800 x 600 pixels, 20 short typed lines, each effect
# started from the "Super Advanced Features" menu and the program's CPU time (utime + stime of
# /proc/<pid>/stat) read over a few seconds once the effect has settled. Results go to
# docs/benchmarks.md.
#
# Usage: bench/effects_cpu.sh PROGRAM [DISPLAY] [SECONDS] [ROUNDS]
#   PROGRAM  the qvcoder executable (a Release build)
#   DISPLAY  an X display; a virtual one is started on it when none runs there (default :44)
#   SECONDS  how long each effect is measured (default 5)
#   ROUNDS   how many times the whole list is measured (default 1)
set -euo pipefail

program=$(realpath "${1:?usage: effects_cpu.sh PROGRAM [DISPLAY] [SECONDS] [ROUNDS]}")
export DISPLAY=${2:-:44}
seconds=${3:-5}
rounds=${4:-1}
settle=2 # the rain's columns join and Bouncy House releases its runs before the measurement

xvfb_pid= pid= home=
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  [ -n "$home" ] && rm -rf "$home"
}
trap cleanup EXIT

if ! xdpyinfo >/dev/null 2>&1; then
  Xvfb "$DISPLAY" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 50); do
    xdpyinfo >/dev/null 2>&1 && break
    sleep 0.1
  done
fi

# A fresh home; the idle effect is put off for an hour so only the menu starts effects.
home=$(mktemp -d)
printf '[Startup]\r\nFast=y\r\n[Super Advanced Feature]\r\nInactivity=7\r\nMode=0\r\n' \
  >"$home/QVCoder.ini"
QVCODER_HOME="$home" QT_QPA_PLATFORM=xcb "$program" >/dev/null 2>&1 &
pid=$!
launcher=$(timeout 10 xdotool search --sync --onlyvisible --name '^Quorvane$' | head -n1)
xdotool mousemove --window "$launcher" 113 307 click 1
main=$(timeout 10 xdotool search --sync --onlyvisible --name '^QV Coder$' | head -n1)
[ -n "$main" ] || { echo "the main window did not appear" >&2; exit 1; }

# 860 x 670 pixels leave a text area of about 802 x 598 beside the gutter, ruler, scroll bar,
# tab strip and status strip.
xdotool windowmove "$main" 0 0
xdotool windowsize "$main" 860 670
xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowfocus --sync "$main"
xdotool mousemove --window "$main" 300 300 click 1
for i in $(seq -w 1 20); do
  xdotool type --delay 8 "n$i = $i + 2 * 3"
  xdotool key Return
done
sleep 1

# The menu button, "Super Advanced Features" in the menu bar window, then the item at its row.
menu_item() {
  xdotool mousemove --window "$main" 40 10 click 1
  sleep 0.5
  xdotool mousemove --window "$main" 393 30 click 1
  sleep 0.5
  xdotool mousemove --window "$main" 376 "$1" click 1
  sleep 0.3
  xdotool mousemove --window "$main" 600 640 # off the editor's text, over the status strip
}
declare -A rows=([Bouncy House]=51 [Mosh Pit]=73 [Dance]=95 [Digital Rain]=117
                 [Swiss Cheeze]=139 [Color Shifting]=163 [Stop]=187)

ticks_per_second=$(getconf CLK_TCK)
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
now() { date +%s.%N; }

measure() {
  local name="$1" t0 c0 t1 c1
  sleep "$settle"
  t0=$(now)
  c0=$(cpu_ticks)
  sleep "$seconds"
  c1=$(cpu_ticks)
  t1=$(now)
  awk -v n="$name" -v c="$((c1 - c0))" -v hz="$ticks_per_second" -v t0="$t0" -v t1="$t1" \
    'BEGIN { printf "%-16s %5.1f %% of one core\n", n, 100 * c / hz / (t1 - t0) }'
}

echo "load average: $(cut -d' ' -f1-3 /proc/loadavg); $(nproc) cores"
for _ in $(seq "$rounds"); do
  measure "No effect"
  for effect in Dance "Mosh Pit" "Bouncy House" "Digital Rain" "Swiss Cheeze" "Color Shifting"; do
    menu_item "${rows[$effect]}"
    [ -n "${SHOT_DIR:-}" ] && sleep 1 && import -window "$main" "$SHOT_DIR/${effect// /_}.png"
    measure "$effect"
    menu_item "${rows[Stop]}"
    sleep 0.5
  done
done
