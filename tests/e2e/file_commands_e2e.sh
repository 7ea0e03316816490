#!/usr/bin/env bash
# End-to-end: the file commands of the real program in a real X server, through Qt's own file
# dialogs (no platform theme under Xvfb), driven with the keyboard and the mouse.
#   file_commands_e2e.sh <path to the kromvi executable> <path to kromvi_drag_fixture>
# 1. A typed name and colour, Save As through the dialog: the title and the file on disk.
# 2. New, then Open through the dialog: the title, the marks and the clipboard come back.
# 3. Open in Notepad on a path with blanks and ";": the desktop's opener gets one argument.
# 4. The same file named on the command line opens at start-up.
# 5. New, then the file dragged from another program onto a mark's option button: it opens and
#    the window shows it.
# 6. A typed name, the file dragged again, Yes to saving, Escape in "Save Palette As": the drop
#    stops and the name stays.
# 7. File > Exit, Yes, Escape in "Save Palette As": the program stays open; then Exit, No.
set -euo pipefail

kromvi=$(realpath "${1:?usage: file_commands_e2e.sh <kromvi executable> <kromvi_drag_fixture>}")
drag_fixture=$(realpath "${2:?usage: file_commands_e2e.sh <kromvi executable> <kromvi_drag_fixture>}")
here=$(cd "$(dirname "$0")" && pwd)
source "$here/e2e_lib.sh"
e2e_setup file-commands "-screen 0 1280x800x24" "$0" "$kromvi" "$drag_fixture"

gone() { [ -z "$(find_window "$1")" ]; }

# A stand-in for the desktop's opener, first on PATH: it logs how many arguments it got and each
# one on a line of its own. With no desktop session, Qt hands a local file to xdg-open.
mkdir -p "$work/bin" "$work/home"
cat >"$work/bin/xdg-open" <<'OPENER'
#!/bin/sh
{ echo "$#"; for argument in "$@"; do echo "$argument"; done; } >"$OPENER_LOG.part"
mv "$OPENER_LOG.part" "$OPENER_LOG"
OPENER
chmod +x "$work/bin/xdg-open"

start_kromvi() {
  # A home of its own: the dialogs remember nothing from other runs.
  env PATH="$work/bin:$PATH" HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" \
    OPENER_LOG="$work/opener.log" QT_QPA_PLATFORM=xcb "$kromvi" "$@" >"$work/kromvi.log" 2>&1 &
  pid=$!
}

stop_kromvi() {
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  pid=
}

start_kromvi
wait_for_new_palette

client_area
# The centre of picSample1: the sample container stands at 10,77, the sample at 0,0 (123 x 45).
sample1=(71 99)

# 1. Mark 1 named Spring (txtName1 at 13,33, 119 x 19; a click selects the whole name) and set to
# 51, 102, 153 with the typed values (see kromvi_e2e.sh for where the boxes stand).
xdotool windowfocus --sync "$window"
click $((13 + 60)) $((33 + 9))
xdotool type --delay 20 "Spring"
set_typed_values 51 102 153
wait_for "Set with 51, 102, 153 was not copied" clipboard_is "#336699"

# File > Save Palette As, a path typed into the dialog's file name field; ".txt" is appended.
menu_command "$window" f a
wait_for "Save As showed no dialog" window_shown "Save Palette As"
xdotool windowfocus --sync "$(find_window "Save Palette As")"
xdotool type --delay 10 "$work/spring"
xdotool key Return
wait_for "Save As did not set the title" window_shown "Kromvi - spring.txt"
cmp "$work/spring.txt" "$here/data/spring.txt" || fail "the saved file differs from data/spring.txt"
echo "Save As: Kromvi - spring.txt, the file as expected"

# 2. Ctrl+N asks nothing (the palette is saved), then Ctrl+O and the dialog.
xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers ctrl+n
wait_for "New did not set the title" window_shown "Kromvi - New palette"
wait_for "New did not copy #FF0000" clipboard_is "#FF0000"
wait_for "New did not show red in mark 1" pixel_is "${sample1[@]}" "#FF0000"
xdotool key --clearmodifiers ctrl+o
wait_for "Open showed no dialog" window_shown "Open Palette In Kromvi"
xdotool windowfocus --sync "$(find_window "Open Palette In Kromvi")"
xdotool type --delay 10 "$work/spring.txt"
xdotool key Return
wait_for "Open did not set the title" window_shown "Kromvi - spring.txt"
wait_for "Open did not copy mark 1's code" clipboard_is "#336699"
wait_for "Open did not show mark 1's colour" pixel_is "${sample1[@]}" "#336699"
echo "New, then Open: Kromvi - spring.txt, #336699 copied and shown"

# 3. Open in Notepad (Ctrl+I) on a path with blanks and ";".
odd="$work/my pals; old/spring; copy.txt"
mkdir -p "$(dirname "$odd")"
cp "$work/spring.txt" "$odd"
xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers ctrl+i
wait_for "Open in Notepad showed no dialog" window_shown "Open Palette In Notepad"
xdotool windowfocus --sync "$(find_window "Open Palette In Notepad")"
xdotool type --delay 10 "$odd"
xdotool key Return
logged() { [ -f "$work/opener.log" ]; }
wait_for "the opener was not started" logged
address="file://${odd// /%20}"
expected=$(printf '1\n%s' "$address")
[ "$(cat "$work/opener.log")" = "$expected" ] ||
  fail "the opener got $(cat "$work/opener.log"), not the one argument $address"
window_shown "Kromvi - spring.txt" || fail "Open in Notepad changed the title"
echo "Open in Notepad: one argument, $address"

# File > Exit: nothing changed, so nothing is asked.
menu_command "$window" f e
expect_exit

# 4. The file named on the command line, as a file manager's "Open with" does.
start_kromvi "$odd"
wait_for "the file named on the command line was not opened" window_shown "Kromvi - spring; copy.txt"
window=$(find_window "Kromvi - spring; copy.txt")
wait_for "the file opened at start-up did not copy mark 1's code" clipboard_is "#336699"
echo "command line: Kromvi - spring; copy.txt"

# 5. Ctrl+N asks nothing (the palette is as opened); then spring.txt is dragged from the fixture
# and dropped on optColor(3) (at 310,55, 18 x 22): a control that takes no drops itself.
xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers ctrl+n
wait_for "New did not set the title" window_shown "Kromvi - New palette"
wait_for "New did not show red in mark 1" pixel_is "${sample1[@]}" "#FF0000"
"$drag_fixture" "$work/spring.txt" 1000 600 >"$work/drag.log" 2>&1 &
e2e_pids+=($!)
drag_shown() { grep -q shown "$work/drag.log"; }
wait_for "the drag fixture did not appear" drag_shown
# Drags spring.txt from the fixture onto optColor(3).
drag_to_option3() {
  eval "$(xdotool getwindowgeometry --shell "$window")"
  local x=$((X + 310 + 9)) y=$((Y + menubar + 55 + 11))
  xdotool mousemove 1050 650 mousedown 1
  xdotool mousemove 700 400
  xdotool mousemove $((x - 3)) $((y - 2))
  sleep 0.2
  xdotool mousemove $x $y
  sleep 0.2
  xdotool mouseup 1
}
drag_to_option3
wait_for "the dropped file did not set the title" window_shown "Kromvi - spring.txt"
wait_for "the dropped file did not copy mark 1's code" clipboard_is "#336699"
wait_for "the window does not show the dropped file's mark 1" pixel_is "${sample1[@]}" "#336699"
echo "dropped on a mark's option button: Kromvi - spring.txt, shown"

# The answer to the change prompt, then Escape in the save dialog it opens.
yes_then_escape() {
  wait_for "$1 did not ask whether to save" window_shown Kromvi
  xdotool windowfocus --sync "$(find_window Kromvi)"
  xdotool key y
  wait_for "Yes showed no save dialog" window_shown "Save Palette As"
  xdotool windowfocus --sync "$(find_window "Save Palette As")"
  xdotool key Escape
  dialog_gone() { ! window_shown "Save Palette As"; }
  wait_for "Escape did not close the save dialog" dialog_gone
}
# Mark 1's name, read with Ctrl+A, Ctrl+C in its box.
name_is() {
  xdotool windowfocus --sync "$window"
  click $((13 + 60)) $((33 + 9))
  xdotool key --clearmodifiers ctrl+a
  xdotool key --clearmodifiers ctrl+c
  clipboard_is "$1"
}

# 6. New, a name typed into mark 1, then the drop; Yes; Escape in the save dialog.
xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers ctrl+n
wait_for "New did not set the title" window_shown "Kromvi - New palette"
click $((13 + 60)) $((33 + 9))
xdotool type --delay 20 "Deep"
drag_to_option3
yes_then_escape "the drop on a changed palette"
sleep 1
window_shown "Kromvi - New palette" || fail "the drop went on after the save was cancelled"
wait_for "the typed name was lost" name_is "Deep"
pixel_is "${sample1[@]}" "#FF0000" || fail "the drop replaced mark 1's colour"
echo "drop, Yes, Escape: the palette and its name stay"

# 7. File > Exit, Yes, Escape: nothing was saved, so the program stays.
menu_command "$window" f e
yes_then_escape "Exit on a changed palette"
sleep 1
kill -0 "$pid" 2>/dev/null || fail "the program ended although the palette was not saved"
window_shown "Kromvi - New palette" || fail "the main window went although the palette was not saved"
wait_for "the typed name was lost" name_is "Deep"
echo "Exit, Yes, Escape: the program stays open"
exit_without_saving "$window"
echo "PASS"
