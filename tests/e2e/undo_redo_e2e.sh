#!/usr/bin/env bash
# End-to-end: Undo and Redo through real keys in a real X server. Set, a click on the colour bar,
# a name typed and New answered No; then Ctrl+Z brings each back in turn and Ctrl+Y and
# Ctrl+Shift+Z do them again. Colours are read from the screen, codes from the clipboard, and the
# name box and the Edit menu's items as a screen reader reads them (AT-SPI, on a private session
# bus).
#   undo_redo_e2e.sh <path to the kromvi executable>
set -euo pipefail

kromvi=$(realpath "${1:?usage: undo_redo_e2e.sh <kromvi executable>}")
here=$(cd "$(dirname "$0")" && pwd)
source "$here/e2e_lib.sh"
e2e_setup undo-redo "-screen 0 1280x800x24" dbus-run-session -- "$0" "$kromvi"

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$kromvi" >"$work/kromvi.log" 2>&1 &
pid=$!

wait_for_new_palette

client_area
# Mark 1's sample (centre), and txtName2 at 135,33 (119 x 19).
sample1=(71 99)
name2=(195 42)

# Mark 1 shows the colour and its code reaches the clipboard.
mark1_is() {
  wait_for "mark 1 does not show $1 $2" pixel_is "${sample1[@]}" "$1"
  wait_for "the clipboard does not hold $1 $2" clipboard_is "$1"
}
# The Edit menu's Undo and Redo as a screen reader reads them.
menu_items() { /usr/bin/python3 "$here/edit_menu_items.py" | tr '\n' ';'; }
menu_is() {
  local want="$1|$2;$3|$4;"
  items_match() { [ "$(menu_items)" = "$want" ]; }
  wait_for "the Edit menu does not read '$want' but '$(menu_items)'" items_match
}
# What name box 2 holds, as a screen reader reads it: a copy through the clipboard would race the
# autocopy that an Undo or Redo leaves pending. A click first puts the focus in the box, where the
# keys below expect it.
name2_text() { /usr/bin/python3 "$here/control_text.py" "Name of colour mark 2"; }
name2_is() {
  xdotool windowfocus --sync "$window"
  click "${name2[@]}"
  holds() { [ "$(name2_text)" = "$1" ]; }
  wait_for "name box 2 does not hold '$1'" holds "$1"
}
key() {
  xdotool windowfocus --sync "$window"
  xdotool key --clearmodifiers "$1"
}

menu_is "Undo" disabled "Redo" disabled

# 1. Set, 2. the colour bar's cell 1 (at 11,138), 3. a name, 4. New answered No.
set_typed_values 51 102 153
mark1_is "#336699" "after Set"
click $((10 + 1)) $((132 + 6))
mark1_is "#003366" "after the colour bar"
xdotool windowfocus --sync "$window"
click "${name2[@]}"
xdotool type --delay 20 "Sky"
name2_is "Sky"
menu_is "Undo Name Change" enabled "Redo" disabled
key ctrl+n
wait_for "New did not ask about the changed palette" window_shown Kromvi
xdotool windowfocus --sync "$(find_window Kromvi)"
xdotool key n
mark1_is "#FF0000" "after New"
name2_is "Type a colour name"
menu_is "Undo New Palette" enabled "Redo" disabled
echo "Set, colour bar, name, New with No: done"

# Ctrl+Z four times, each bringing one back.
key ctrl+z
mark1_is "#003366" "after undoing New"
name2_is "Sky"
menu_is "Undo Name Change" enabled "Redo New Palette" enabled
key ctrl+z # the focus is in the name box: the history takes the key all the same
name2_is "Type a colour name"
menu_is "Undo Colour Change" enabled "Redo Name Change" enabled
key ctrl+z
mark1_is "#336699" "after undoing the colour bar"
key ctrl+z
mark1_is "#FF0000" "after undoing Set"
menu_is "Undo" disabled "Redo Colour Change" enabled
echo "Ctrl+Z: New, the name, the colour bar and Set taken back"

# Ctrl+Y and Ctrl+Shift+Z do them again.
key ctrl+y
mark1_is "#336699" "after redoing Set"
key ctrl+shift+z
mark1_is "#003366" "after redoing the colour bar"
key ctrl+y
name2_is "Sky"
key ctrl+shift+z
mark1_is "#FF0000" "after redoing New"
name2_is "Type a colour name"
menu_is "Undo New Palette" enabled "Redo" disabled
echo "Ctrl+Y and Ctrl+Shift+Z: all four done again"

# The palette is the new one again: Exit asks nothing.
menu_command "$window" f e
expect_exit
echo PASS
