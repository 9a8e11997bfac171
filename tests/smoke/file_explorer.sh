#!/usr/bin/env bash
# Under Xvfb: File > File Explorer in the real program lists the program folder; choosing a line
# shows the file in the preview in syntax colours; a double click on "v1.2 notes.py" opens that
# very file as a document (not "v1.2", the name its line once read back as): a letter typed into
# it and saved with Ctrl+S lands in that file. $1 is the program.
set -euo pipefail
source "$(dirname "$0")/common.bash"
smoke_home '[Startup]\r\nFast=y\r\n'
printf 'def greet(name):\n    return "Hello " + name\n' >"$home/hello.py"
printf 'print(1)\n' >"$home/v1.2 notes.py"
printf 'decoy\n' >"$home/v1.2"
# Newest first: hello.py on the line below the parent line, "v1.2 notes.py" below it.
touch -d '2 minutes ago' "$home/v1.2 notes.py"
touch -d '1 minute ago' "$home/hello.py"

# The screen as the pillow of the system's Python sees it: colour counts and highlight bands.
screen() {
  /usr/bin/python3 - "$@" <<'EOF'
import sys
from PIL import ImageGrab
image = ImageGrab.grab(xdisplay=None).convert("RGB")
command, args = sys.argv[1], [int(a) for a in sys.argv[2:]]
if command == "count":  # x0 y0 x1 y1 r g b: pixels of that colour in the box
    x0, y0, x1, y1, r, g, b = args
    print(sum(1 for x in range(x0, x1) for y in range(y0, y1)
              if image.getpixel((x, y)) == (r, g, b)))
elif command == "band":  # x y0 y1: middle of the first run unlike the colour at x, y0
    x, y0, y1 = args
    back = image.getpixel((x, y0))
    rows = [y for y in range(y0, y1) if image.getpixel((x, y)) != back]
    print((rows[0] + rows[-1]) // 2 if rows else -1)
EOF
}

smoke_start "$1"
smoke_open_main
xdotool windowmove "$main" 0 0
sleep 0.3
# The title bar's menu button, then "File", then its item "File Explorer".
open_menu 112
click_main 162 187
explorer=$(smoke_wait_window 'File Explorer')
[ -n "$explorer" ] || { echo "the file explorer did not appear" >&2; exit 1; }
xdotool windowmove "$explorer" 100 50
sleep 0.5

# The parent line takes the keyboard; Down chooses hello.py, the line below it, and the preview
# then shows its keywords in colour.
xdotool mousemove 130 98 click 1
sleep 0.3
xdotool key Down
for _ in $(seq 50); do
  keyword=$(screen count 310 93 760 130 197 134 192)
  [ "$keyword" -ge 5 ] && break
  sleep 0.1
done
if ! [ "$keyword" -ge 5 ]; then
  echo "no keyword colour in the preview after choosing hello.py ($keyword pixels)" >&2
  exit 1
fi

# Down again chooses "v1.2 notes.py"; the highlight, right of every name, shows its line, which
# comes below hello.py's.
above=$(screen band 290 93 400)
xdotool key Down
for _ in $(seq 50); do
  line=$(screen band 290 93 400)
  [ "$line" -gt "$above" ] && break
  sleep 0.1
done
if ! { [ "$line" -gt 0 ] && [ "$line" -gt "$above" ]; }; then
  echo "no chosen line below hello.py's in the list" >&2
  exit 1
fi
xdotool mousemove 130 "$line" click --repeat 2 --delay 80 1
sleep 1

# The document is that file: a letter typed into it and saved lands in it.
xdotool windowmove "$explorer" 0 450
smoke_focus_editor 600
xdotool type --delay 30 'x'
xdotool key ctrl+s
if ! smoke_wait_text "$home/v1.2 notes.py" x; then
  echo "the letter did not reach v1.2 notes.py:" >&2
  od -An -c "$home/v1.2 notes.py" >&2
  exit 1
fi
[ "$(cat "$home/v1.2")" = decoy ] || { echo "v1.2 was written" >&2; exit 1; }
echo "listed, previewed in colour, opened and saved by its real name"
