#!/usr/bin/env bash
# End-to-end: File > Export Palette and Import Palette of the real program in a real X server,
# through Qt's own file dialogs (no platform theme under Xvfb), driven with the keyboard.
#   exchange_e2e.sh <path to the kromvi executable>
# 1. Mark 1 named and coloured, then exported three times: a name without an extension under the
#    first filter (a GIMP palette), then names ending in .css and .ase. The files on disk; the
#    window's title unchanged.
# 2. Mark 1 changed, then Import of the .gpl: the change prompt, the dialog, mark 1's colour back
#    on the screen and on the clipboard, the title of a new palette.
# 3. Exit asks whether to save: the imported palette is no new palette.
set -euo pipefail

kromvi=$(realpath "${1:?usage: exchange_e2e.sh <kromvi executable>}")
here=$(cd "$(dirname "$0")" && pwd)
source "$here/e2e_lib.sh"
e2e_setup exchange "-screen 0 1280x800x24" "$0" "$kromvi"

mkdir -p "$work/home"
env HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" QT_QPA_PLATFORM=xcb "$kromvi" \
  >"$work/kromvi.log" 2>&1 &
pid=$!
wait_for_new_palette

client_area
sample1=(71 99)
written() { [ -s "$1" ]; }

# File > Export Palette (Alt+F, X), the path typed into the dialog's file name field.
export_to() {
  menu_command "$window" f x
  wait_for "Export showed no dialog" window_shown "Export Palette"
  xdotool windowfocus --sync "$(find_window "Export Palette")"
  xdotool type --delay 10 "$1"
  xdotool key Return
  wait_for "the export dialog did not close" eval '! window_shown "Export Palette"'
  wait_for "Export did not write $2" written "$2"
}

# 1. Mark 1 named Spring (txtName1 at 13,33) and set to 51, 102, 153.
xdotool windowfocus --sync "$window"
click $((13 + 60)) $((33 + 9))
xdotool type --delay 20 "Spring"
set_typed_values 51 102 153
wait_for "Set with 51, 102, 153 was not copied" clipboard_is "#336699"

export_to "$work/spring" "$work/spring.gpl"
printf 'GIMP Palette\nName: Kromvi palette\nColumns: 6\n#\n%s\n%s\n%s\n%s\n%s\n%s\n' \
  $' 51 102 153\tSpring' $'255 255   0\tMark 2' $'  0 255   0\tMark 3' \
  $'  0 255 255\tMark 4' $'  0   0 255\tMark 5' $'255   0 255\tMark 6' >"$work/expected.gpl"
cmp "$work/spring.gpl" "$work/expected.gpl" || fail "the .gpl export differs: $(cat "$work/spring.gpl")"
echo "Export, no extension, first filter: spring.gpl as expected"

export_to "$work/spring.css" "$work/spring.css"
printf ':root {\n%s\n%s\n%s\n%s\n%s\n%s\n}\n' '  --spring: #336699;' '  --mark-2: #FFFF00;' \
  '  --mark-3: #00FF00;' '  --mark-4: #00FFFF;' '  --mark-5: #0000FF;' '  --mark-6: #FF00FF;' \
  >"$work/expected.css"
cmp "$work/spring.css" "$work/expected.css" || fail "the .css export differs: $(cat "$work/spring.css")"
echo "Export to spring.css: as expected"

export_to "$work/spring.ase" "$work/spring.ase"
# "ASEF", version 1.0, 8 blocks; a group of 38 bytes, six colours of 40, the group's end of 6.
[ "$(head -c 12 "$work/spring.ase" | od -An -tx1 | tr -d ' \n')" = 415345460001000000000008 ] ||
  fail "the .ase export has another header: $(od -An -tx1 "$work/spring.ase" | head -n 1)"
[ "$(stat -c %s "$work/spring.ase")" -eq 296 ] ||
  fail "the .ase export has $(stat -c %s "$work/spring.ase") bytes, not 296"
echo "Export to spring.ase: header and size as expected"
window_shown "Kromvi - New palette" || fail "Export changed the title"

# 2. Mark 1 set to black, then File > Import Palette (Alt+F, P): the palette has changed, so the
# change prompt comes first; No, then the .gpl typed into the dialog.
set_typed_values 0 0 0
wait_for "Set with 0, 0, 0 was not copied" clipboard_is "#000000"
menu_command "$window" f p
wait_for "Import did not ask about the changed palette" window_shown Kromvi
xdotool windowfocus --sync "$(find_window Kromvi)"
xdotool key n
wait_for "Import showed no dialog" window_shown "Import Palette"
xdotool windowfocus --sync "$(find_window "Import Palette")"
xdotool type --delay 10 "$work/spring.gpl"
xdotool key Return
wait_for "Import did not copy mark 1's code" clipboard_is "#336699"
wait_for "Import did not show mark 1's colour" pixel_is "${sample1[@]}" "#336699"
window_shown "Kromvi - New palette" || fail "the title after Import is not the new palette's"
echo "Import of spring.gpl: #336699 copied and shown, Kromvi - New palette"

# 3. The imported palette is not the new palette: Exit asks.
exit_without_saving "$window"
echo "PASS"
