#!/usr/bin/env bash
# Under Xvfb: game.py is saved in a folder beside words.txt and helpers.py, and the program is
# started from another folder. F5 runs game.py in its own folder, as "python3 game.py" there
# would: it reads words.txt, imports helpers and writes scores.txt beside them, and nothing lands
# in the folder the program was started from. $1 is the program.
set -euo pipefail
source "$(dirname "$0")/common.bash"
smoke_python_home
folder="$home/project"
started_in="$home/elsewhere"
mkdir "$folder" "$started_in"
printf 'apple\npear\n' >"$folder/words.txt"
printf 'def shout(word):\r\n    return word.upper()\r\n' >"$folder/helpers.py"
printf '%b' 'import helpers\r\nwords = open("words.txt").read().split()\r\n' \
  'print(helpers.shout(words[1]))\r\nopen("scores.txt", "w").write("10")\r\nprint("saved")\r\n' \
  >"$folder/game.py"
program=$(realpath "$1")
cd "$started_in"
smoke_start "$program" QVCODER_TERMINAL_DUMP="$dump"
smoke_open_main
smoke_focus_editor 0
smoke_open_file "$folder/game.py"
smoke_focus_editor 0
xdotool key F5

smoke_wait_terminal_line "$dump" PEAR
smoke_wait_terminal_line "$dump" saved
smoke_expect_file "$folder/scores.txt" '10' "scores.txt beside game.py"
for stray in "$started_in/scores.txt" "$home/scores.txt"; do
  [ ! -e "$stray" ] || { echo "scores.txt was written to $stray" >&2; exit 1; }
done
echo "game.py read its words, imported its helper and wrote its scores in its own folder"
