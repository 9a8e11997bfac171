#!/usr/bin/env bash
# Under Xvfb with the French (AZERTY) layout: physical keys pressed by their X key codes type
# what a French keyboard prints on them, "x 5(1)a2"; "é" (a character the editor cannot hold)
# types nothing, the dead key "^" followed by Space composes "^", AltGr with the "(" key types
# "[", and Ctrl with the key marked S saves. $1 is the program.
set -euo pipefail
source "$(dirname "$0")/common.bash"
smoke_home '[Startup]\r\nFast=y\r\n'
target="$home/azerty.py"
smoke_start "$1"
# Xvfb goes back to its US keyboard whenever its last client leaves, so the layout is set while
# the program holds the display.
setxkbmap fr
smoke_open_main
smoke_focus_editor 600
# X key codes (evdev) of the keys a US keyboard marks x, Space, 5, 1, -, q, 2, [.
x=53 space=65 five=14 one=10 minus=20 q=24 two=11 bracket=34 altgr=108
xdotool key --delay 40 $x $space shift+$five $five shift+$one $minus $q shift+$two $two
xdotool key --delay 40 $bracket $space
xdotool keydown $altgr key $five keyup $altgr
smoke_save_as "$target"
smoke_expect_file "$target" 'x 5(1)a2^[' "what the French keys print"
echo "the French keys typed what they print"
