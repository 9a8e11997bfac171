#!/usr/bin/env bash
# Under Xvfb: a program prints 100,000 numbered lines and one line far wider than the terminal.
# The horizontal strip's track shifts the text to the wide line's end, a click in the middle of
# the vertical strip's track shows numbered lines between the ends, and the wheel moves three lines
# a notch. The program writes what the terminal drew (its first line and column, then the lines)
# to $QVCODER_TERMINAL_VIEW at every repaint, which is how this test sees the window. $1 is the
# program.
set -euo pipefail
source "$(dirname "$0")/common.bash"
smoke_python_home
view="$home/view.txt"
smoke_start "$1" QVCODER_TERMINAL_DUMP="$dump" QVCODER_TERMINAL_VIEW="$view"
smoke_open_main
smoke_focus_editor 0
xdotool type --delay 20 \
  "print('\\n'.join('line %06d' % i for i in range(100000)) + '\\n' + 'x' * 300 + '<END>')"
xdotool key F5
term=$(timeout 10 xdotool search --sync --onlyvisible --name '^Terminal$' | head -n1)
[ -n "$term" ] || { echo "the terminal did not appear" >&2; exit 1; }
smoke_wait_terminal_line "$dump" "line 099999"

# The first line the terminal drew and its first column, from the view probe.
first() { sed -n '1s/^first=\([0-9]*\) .*/\1/p' "$view"; }
column() { sed -n '1s/.* column=\([0-9]*\).*/\1/p' "$view"; }
# Waits up to five seconds for the view's first line to satisfy the test "$1" (on $line).
wait_view() {
  for _ in $(seq 50); do
    line=$(first)
    column=$(column)
    [ -n "$line" ] && eval "$1" && return 0
    sleep 0.1
  done
  echo "the view does not show what $2; it holds:" >&2
  head -n 3 "$view" >&2
  exit 1
}
# The command line and an empty line stand before "line 000000".
wait_view '[ "$line" -ge 99900 ]' "the end of the output"

eval "$(xdotool getwindowgeometry --shell "$term")"
# The horizontal strip lies at (3, HEIGHT - 38), WIDTH - 23 long, its second arrow at its end:
# each click in the track right of the thumb moves it on, until the wide line's end shows.
for _ in 1 2 3 4 5; do
  xdotool mousemove --window "$term" $((WIDTH - 45)) $((HEIGHT - 30)) click 1
  sleep 0.2
done
wait_view 'grep -q "<END>" "$view"' "the wide line's end"
[ "$column" -gt 200 ] || { echo "the text moved only to column $column" >&2; exit 1; }
# And back to the lines' start, clicking left of the thumb.
for _ in 1 2 3 4 5; do
  xdotool mousemove --window "$term" 30 $((HEIGHT - 30)) click 1
  sleep 0.2
done
wait_view '[ "$column" -eq 0 ]' "the lines' start"

# The vertical strip lies at (WIDTH - 20, 21), HEIGHT - 60 long: a click in its middle.
xdotool mousemove --window "$term" $((WIDTH - 12)) $((21 + (HEIGHT - 60) / 2)) click 1
wait_view '[ "$line" -gt 1000 ] && [ "$line" -lt 98000 ]' "lines between the ends"
middle=$line
shown=$(printf 'line %06d' $((middle - 2)))
grep -q "^$shown" "$view" || { echo "line $middle does not show $shown" >&2; exit 1; }

# Five notches of the wheel up over the text: fifteen lines.
xdotool mousemove --window "$term" 100 100
for _ in 1 2 3 4 5; do
  xdotool click 4
  sleep 0.1
done
wait_view "[ \"\$line\" -eq $((middle - 15)) ]" "line $((middle - 15)) after the wheel"
echo "the strips and the wheel moved the terminal to column $column and lines $middle, $line"
