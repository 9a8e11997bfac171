# Steps the smoke scripts share: a fresh program home, the program started in it, and the main
# window opened from the launcher. Sourced by the scripts beside it; not a test of its own.

# A fresh program home with the given settings text; the program and the home go at exit.
smoke_home() {
  home=$(mktemp -d)
  trap 'kill "$pid" 2>/dev/null || true; rm -rf "$home"' EXIT
  printf '%b' "$1" >"$home/QVCoder.ini"
}

# A fresh program home whose settings name the first python3 on PATH as the interpreter and skip
# the about box; $dump is where the program is to write the terminal's text.
smoke_python_home() {
  smoke_home "[General]\r\nPythonPath=$(command -v python3)\r\n[Startup]\r\nFast=y\r\n"
  dump="$home/terminal.txt"
}

# Starts a window manager on the X display and waits up to ten seconds until it runs; $wm is its
# PID. It is openbox, or with "keeper" the smoke tests' own at $QVC_KEEPER_WM, which keeps windows
# whole on the screen as KDE's and GNOME's window managers do. Call it after smoke_home: the exit
# trap ends it too.
smoke_window_manager() {
  if [ "${1:-}" = keeper ]; then
    "$QVC_KEEPER_WM" "$home/wm-ready" &
    wm_ready() { [ -e "$home/wm-ready" ]; }
  else
    openbox --sm-disable >/dev/null 2>&1 &
    # Openbox runs once the screen names its check window.
    wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
  fi
  wm=$!
  trap 'kill "${pid:-}" "$wm" 2>/dev/null || true; rm -rf "$home"' EXIT
  for _ in $(seq 100); do
    wm_ready && return 0
    sleep 0.1
  done
  echo "the window manager did not start" >&2
  exit 1
}

# Starts the program ($1) on the X display with the home above; extra NAME=VALUE words go into
# its environment. Waits until the launcher "Quorvane" shows and keeps its window in $launcher.
smoke_start() {
  local program="$1"
  shift
  env "$@" QVCODER_HOME="$home" QT_QPA_PLATFORM=xcb "$program" &
  pid=$!
  launcher=$(timeout 10 xdotool search --sync --onlyvisible --name '^Quorvane$' | head -n1)
}

# Presses "Diagnostics" (the first button of the launcher's row at (70, 298), 86 x 19 pixels) and
# keeps the main window "QV Coder" in $main.
smoke_open_main() {
  xdotool mousemove --window "$launcher" 113 307 click 1
  main=$(timeout 10 xdotool search --sync --onlyvisible --name '^QV Coder$' | head -n1)
  [ -n "$main" ] || { echo "the main window did not appear" >&2; exit 1; }
}

# Moves the main window to x ($1), 0, gives it the keyboard and clicks into the editor area,
# below the tab strip.
smoke_focus_editor() {
  xdotool windowmove "$main" "$1" 0
  xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowfocus --sync "$main"
  xdotool mousemove --window "$main" 200 200 click 1
}

# Prints the place and size of the window $1: "x y width height".
smoke_geometry() {
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$1")"
  echo "$X $Y $WIDTH $HEIGHT"
}

# Fails unless the file $1 holds exactly the text $2 (backslash escapes such as \r\n taken as
# bytes), showing its bytes; $3 names what the file should show.
smoke_expect_file() {
  local expected actual
  expected=$(printf '%b' "$2" | od -An -c)
  actual=$(od -An -c "$1")
  [ "$actual" = "$expected" ] && return 0
  echo "$3: the file holds instead" >&2
  echo "$actual" >&2
  exit 1
}

# Presses the keys $1, waits for the file dialog captioned $2 and keeps it in $dialog, then types
# the path $3 into it and presses Return.
smoke_file_dialog() {
  xdotool key "$1"
  dialog=$(timeout 10 xdotool search --sync --onlyvisible --name "^$2\$" | head -n1)
  xdotool windowfocus --sync "$dialog"
  xdotool key ctrl+a
  xdotool type --delay 20 "$3"
  xdotool key Return
}

# Saves the active document with Ctrl+S (or the keys $2, such as ctrl+shift+s for a document
# that is not modified) through the "Save File As" dialog under the name $1, and waits up to five
# seconds for the file to appear.
smoke_save_as() {
  smoke_file_dialog "${2:-ctrl+s}" 'Save File As' "$1"
  for _ in $(seq 50); do
    [ -s "$1" ] && break
    sleep 0.1
  done
  [ -f "$1" ] || { echo "no file at $1" >&2; exit 1; }
}

# Waits up to five seconds (or $3 tenths of a second) for the text $2 in the file $1; the answer
# says whether it came, and the caller says what is missing.
smoke_wait_text() {
  for _ in $(seq "${3:-50}"); do
    [ -f "$1" ] && grep -q -- "$2" "$1" && return 0
    sleep 0.1
  done
  return 1
}

# Waits up to ten seconds for the line $2 in the terminal's text, which the program writes to the
# file $1 (its $QVCODER_TERMINAL_DUMP); fails with what the terminal holds when it does not come.
smoke_wait_terminal_line() {
  for _ in $(seq 100); do
    [ -f "$1" ] && grep -qx "$2"$'\r' "$1" && return 0
    sleep 0.1
  done
  echo "no line $2 in the terminal; it holds:" >&2
  cat "$1" >&2 2>/dev/null || echo "(nothing)" >&2
  exit 1
}

# The main window's picture on the screen, as the pillow of the system's Python grabs it, into
# $home/$1.png.
smoke_shot() {
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$main")"
  /usr/bin/python3 - "$X" "$Y" "$WIDTH" "$HEIGHT" "$home/$1.png" <<'PY'
import sys
from PIL import ImageGrab
x, y, w, h = (int(v) for v in sys.argv[1:5])
ImageGrab.grab(bbox=(x, y, x + w, y + h), xdisplay=None).convert("RGB").save(sys.argv[5])
PY
}

# Opens the file $1 with Ctrl+O through the "Open File" dialog, whose window stays in $dialog,
# and waits up to five seconds for the dialog to close.
smoke_open_file() {
  smoke_file_dialog ctrl+o 'Open File' "$1"
  for _ in $(seq 50); do
    xdotool search --onlyvisible --name '^Open File$' | grep -qx "$dialog" || return 0
    sleep 0.1
  done
}

# Waits up to five seconds for the program's message box captioned $1, a window other than the
# dialog in $dialog, and keeps it in $box.
smoke_wait_message_box() {
  box=
  for _ in $(seq 50); do
    box=$(xdotool search --onlyvisible --name "^$1\$" | grep -vx "${dialog:-none}" | head -n1 || true)
    [ -n "$box" ] && return 0
    sleep 0.1
  done
  echo "no message box \"$1\"" >&2
  exit 1
}

# Waits up to ten seconds for the keyboard to be in the window $1; $2 names the window for the
# failure. A window takes the keyboard a moment after it shows: the program asks for it once the
# window is mapped.
smoke_wait_keyboard() {
  for _ in $(seq 100); do
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ] && return 0
    sleep 0.1
  done
  echo "the keyboard is not in $2" >&2
  exit 1
}

# Presses the message box's OK button (the first of its row, 20 pixels from its left edge).
smoke_message_box_ok() {
  xdotool mousemove --window "$box" 74 185 click 1
}

# Starts the program ($1) in a fresh home with hello.py and enter.py, opens both (hello.py takes
# the empty first document, the tab at (75, 30); enter.py the second tab, at (171, 30)) and types
# "#B" at the end of enter.py and "#A" at the end of hello.py, which stays the active document.
smoke_two_edited_documents() {
  smoke_home '[Startup]\r\nFast=y\r\n'
  printf "print('hello')\r\n" >"$home/hello.py"
  printf 'name = input()\r\n' >"$home/enter.py"
  smoke_start "$1"
  smoke_open_main
  smoke_focus_editor 600
  smoke_open_file "$home/hello.py"
  smoke_focus_editor 600
  smoke_open_file "$home/enter.py"
  smoke_focus_editor 600
  xdotool type '#B'
  xdotool mousemove --window "$main" 75 30 click 1
  smoke_focus_editor 600
  xdotool type '#A'
}

# A pretend CircuitPython board (pty_board.py) in CircuitPython mode: a fresh home whose settings
# name a temporary drive folder ($drive) and [Com] ComLast 5, the board's port linked at
# $home/ttyQV5, its process in $board. Everything goes at exit.
smoke_board_home() {
  drive=$(mktemp -d)
  smoke_home "[Circuit Python]\r\nEnabled=y\r\nDrive=$drive\r\n[Com]\r\nComLast=5\r\n[Startup]\r\nFast=y\r\n"
  python3 "$(dirname "${BASH_SOURCE[0]}")/pty_board.py" "$home/ttyQV5" "$drive" &
  board=$!
  trap 'kill "${pid:-}" "$board" "${holder:-}" 2>/dev/null || true; rm -rf "$home" "$drive"' EXIT
  for _ in $(seq 50); do
    [ -L "$home/ttyQV5" ] && break
    sleep 0.1
  done
}

# Starts the program ($1) in the board home with the board's port as COM5, the connection log in
# $log and the terminal's text in $dump, opens the main window, types print("hi") into the editor
# and presses F5 (Upload).
smoke_board_upload() {
  log="$home/connection.txt"
  dump="$home/terminal.txt"
  smoke_start "$1" QVCODER_CONNECTION_LOG="$log" QVCODER_TERMINAL_DUMP="$dump" \
    QVCODER_SERIAL_PORTS="5=$home/ttyQV5"
  smoke_open_main
  smoke_focus_editor 0
  xdotool type --delay 30 'print("hi")'
  xdotool key F5
}

# Waits up to ten seconds for the board's reply in the terminal dump $1; fails showing the dump.
smoke_wait_board_reply() {
  for _ in $(seq 100); do
    grep -qx $'hello from the board\r' "$1" 2>/dev/null && return 0
    sleep 0.1
  done
  echo "the board's reply did not reach the terminal; it holds:" >&2
  cat "$1" >&2 2>/dev/null || echo "(nothing)" >&2
  exit 1
}

# Waits up to ten seconds until each box given of the window $1, as the screen shows it, is all of
# one colour; the words after $1 come in fives, "x y width height colour", the colour being "any",
# "r,g,b" or "not-r,g,b". The answer says whether it came. This is how a step waits for what the
# program draws inside a window, which has no window of its own to wait for.
smoke_wait_plain_boxes() {
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$1")"
  shift
  /usr/bin/python3 - "$X" "$Y" "$@" <<'PY'
import sys, time
from PIL import ImageGrab
left, top = int(sys.argv[1]), int(sys.argv[2])
boxes = [sys.argv[i:i + 5] for i in range(3, len(sys.argv), 5)]
def plain(x, y, width, height, colour):
    x, y, width, height = int(x) + left, int(y) + top, int(width), int(height)
    picture = ImageGrab.grab(bbox=(x, y, x + width, y + height), xdisplay=None).convert("RGB")
    colours = picture.getcolors(width * height)
    if len(colours) != 1:
        return False
    shown = ",".join(str(c) for c in colours[0][1])
    if colour.startswith("not-"):
        return shown != colour[4:]
    return colour in ("any", shown)
for _ in range(100):
    if all(plain(*box) for box in boxes):
        sys.exit(0)
    time.sleep(0.1)
sys.exit(1)
PY
}

# Waits up to ten seconds for a shown window named $1 (a regular expression, matched whole) and
# prints it; prints nothing when none comes. A search ends in an X error when a window goes away
# under it, as the menus do once an item is chosen, so unlike "xdotool search --sync" this one
# asks again.
smoke_wait_window() {
  local window
  for _ in $(seq 100); do
    window=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1 || true)
    [ -n "$window" ] && echo "$window" && return 0
    sleep 0.1
  done
  return 0
}

# Prints the program's shown pop-up menus, one a line: its windows that no window manager may
# handle (override-redirect), as Qt shows every pop-up, while its other windows, the main window
# among them, are left to one. A search that ends in an X error, as one may while a menu goes
# away, is asked again; the main window always answers it.
smoke_menus() {
  local windows= window
  for _ in $(seq 20); do
    windows=$(xdotool search --onlyvisible --class '^QV Coder$' 2>/dev/null) && break
    sleep 0.05
  done
  for window in $windows; do
    [[ "$(xwininfo -id "$window" 2>/dev/null)" == *"Override Redirect State: yes"* ]] &&
      echo "$window"
  done
  return 0
}

# Clicks mouse button $3 at ($1, $2) in the main window and waits up to ten seconds for a pop-up
# menu that did not show before, kept in $menu; $4 names the menu for the failure.
smoke_click_menu() {
  local before
  before=$(smoke_menus)
  xdotool mousemove --window "$main" "$1" "$2" click "$3"
  for _ in $(seq 100); do
    menu=$(smoke_menus | grep -vxF -e "${before:-none}" | head -n1 || true)
    [ -n "$menu" ] && return 0
    sleep 0.1
  done
  echo "$4 did not appear" >&2
  exit 1
}

# Waits up to ten seconds for every pop-up menu to close, so that a click meant for a window
# beneath reaches it instead of a menu.
smoke_wait_menus_closed() {
  for _ in $(seq 100); do
    [ -z "$(smoke_menus)" ] && return 0
    sleep 0.1
  done
  echo "a pop-up menu stayed open" >&2
  exit 1
}

# Clicks the title bar's menu button (38, 10) and waits up to ten seconds for the menu bar at
# (92, 22), 440 pixels wide. The bar is a part of the main window, not a window of its own, so
# only its picture tells that it shows: the strip of one colour it draws below its titles, in
# rows 41 and 42, where the ruler shows its marks while the bar is hidden. The strip's right end
# may lie under the Find window, so only its first 400 pixels count.
smoke_open_menu_bar() {
  click_main 38 10
  if ! smoke_wait_plain_boxes "$main" 92 41 400 2 any; then
    echo "the menu bar did not appear" >&2
    exit 1
  fi
}

# Clicks at (x, y) in the main window.
click_main() {
  xdotool mousemove --window "$main" "$1" "$2" click 1
}

# Opens the menu whose title stands at x ($1) of the menu bar and waits for its drop-down.
open_menu() {
  smoke_open_menu_bar
  smoke_click_menu "$1" 31 1 "the drop-down of the menu at x $1"
}
