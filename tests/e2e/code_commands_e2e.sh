#!/usr/bin/env bash
# End-to-end: colour codes in and out of the real program in a real X server, through real keys,
# the real clipboard and drags from another X client.
#   code_commands_e2e.sh <path to the kromvi executable> <path to kromvi_drag_fixture>
# 1. Edit > Copy Code As, each form, for mark 1 (red), read with xclip.
# 2. Ctrl+Shift+V with codes that another program put on the clipboard: the mark takes the colour
#    and the autocopy copies its HTML code.
# 3. Ctrl+Shift+V with a text that is no code: the message, and nothing changes.
# 4. A text dragged from another program onto the disabled sample of mark 4: mark 4 is selected
#    and takes the colour. A colour (application/x-color) dragged onto the colour bar: the
#    selected mark takes it. A text that is no code: the drop is refused.
set -euo pipefail

kromvi=$(realpath "${1:?usage: code_commands_e2e.sh <kromvi executable> <kromvi_drag_fixture>}")
drag_fixture=$(realpath "${2:?usage: code_commands_e2e.sh <kromvi executable> <kromvi_drag_fixture>}")
here=$(cd "$(dirname "$0")" && pwd)
source "$here/e2e_lib.sh"
e2e_setup code-commands "-screen 0 1280x800x24" "$0" "$kromvi" "$drag_fixture"

mkdir -p "$work/home"
env HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" QT_QPA_PLATFORM=xcb \
  "$kromvi" >"$work/kromvi.log" 2>&1 &
pid=$!
wait_for_new_palette

client_area
# Centres of picSample1 and picSample4: the sample container stands at 10,77, the samples at
# 0 and 367 in it, 123 x 45 each. The colour bar runs from 10,132.
sample1=(71 99)
sample4=(438 99)
colour_bar=(300 134)

# 1. Alt+E opens the Edit menu and A its submenu; each key is pressed once the menu before it is
# seen open (one more visible window of the program each).
copy_code_as() {
  visible_windows() { xdotool search --onlyvisible --class kromvi 2>/dev/null | wc -l; }
  local before
  before=$(visible_windows)
  opened() { [ "$(visible_windows)" -ge $((before + $1)) ]; }
  xdotool windowfocus --sync "$window"
  xdotool key --clearmodifiers alt+e
  wait_for "Alt+E did not open the Edit menu" opened 1
  xdotool key a
  wait_for "A did not open Copy Code As" opened 2
  xdotool key "$1"
}
copy_code_as r
wait_for "CSS rgb() did not copy" clipboard_is "rgb(255, 0, 0)"
copy_code_as h
wait_for "CSS hsl() did not copy" clipboard_is "hsl(0, 100%, 50%)"
copy_code_as o
wait_for "CSS oklch() did not copy" clipboard_is "oklch(0.628 0.25768 29.23)"
echo "Copy Code As: rgb(), hsl(), oklch() of red"

# 2. Another program owns the clipboard (xclip stays until another owner takes it).
paste_code() {
  printf '%s' "$1" | xclip -selection clipboard
  wait_for "xclip did not take the clipboard" clipboard_is "$1"
  xdotool windowfocus --sync "$window"
  xdotool key --clearmodifiers ctrl+shift+v
}
paste_code "  hsl(0.5turn 50% 50%);"
wait_for "the pasted hsl() was not copied as #40BFBF" clipboard_is "#40BFBF"
wait_for "mark 1 does not show #40BFBF" pixel_is "${sample1[@]}" "#40BFBF"
paste_code "MidnightBlue"
wait_for "the pasted name was not copied as #191970" clipboard_is "#191970"
wait_for "mark 1 does not show #191970" pixel_is "${sample1[@]}" "#191970"
echo "Paste Code: hsl(0.5turn 50% 50%) and MidnightBlue"

# 3. A refused text: the message box titled Kromvi (its text is checked by test_code_commands);
# mark 1 keeps its colour.
paste_code "3366CC"
wait_for "a text that is no code showed no message" window_shown Kromvi
xdotool windowfocus --sync "$(find_window Kromvi)"
xdotool key Return
message_gone() { ! window_shown Kromvi; }
wait_for "the message did not close" message_gone
pixel_is "${sample1[@]}" "#191970" || fail "the refused text changed mark 1"
echo "Paste Code: 3366CC refused with its message"

# 4. Drags from another X client: press on its window, move onto the target in steps, release.
# Each drag has a fixture of its own, which is gone before the next one starts: an earlier fixture
# left at the same place could take the press and drag its own data.
fixture_shown() { grep -q shown "$work/drag.log" && window_shown "Kromvi drag fixture"; }
fixture_gone() { ! window_shown "Kromvi drag fixture"; }
drag_from_fixture() { # <what> <x> <y> in the client area; prints dropped or refused
  wait_for "the previous drag fixture is still shown" fixture_gone
  "$drag_fixture" "$1" 1000 600 >"$work/drag.log" 2>&1 &
  local fixture=$!
  wait_for "the drag fixture did not appear" fixture_shown
  eval "$(xdotool getwindowgeometry --shell "$window")"
  local x=$((X + $2)) y=$((Y + menubar + $3))
  xdotool mousemove 1050 650 mousedown 1
  xdotool mousemove 700 400
  xdotool mousemove $((x - 3)) $((y - 2))
  sleep 0.2
  xdotool mousemove "$x" "$y"
  sleep 0.2
  xdotool mouseup 1
  drag_ended() { grep -q 'dropped\|refused' "$work/drag.log"; }
  wait_for "the drag did not end" drag_ended
  grep -o 'dropped\|refused' "$work/drag.log"
  kill "$fixture"
  wait "$fixture" 2>/dev/null || true
}
[ "$(drag_from_fixture "--text=#3366CC" "${sample4[@]}")" = dropped ] ||
  fail "a text code dropped on mark 4's sample was refused"
wait_for "the dropped text was not copied as #3366CC" clipboard_is "#3366CC"
wait_for "mark 4 does not show #3366CC" pixel_is "${sample4[@]}" "#3366CC"
pixel_is "${sample1[@]}" "#191970" || fail "the drop on mark 4 changed mark 1"
echo "a text dropped on mark 4's sample: mark 4 selected, #3366CC"

# 16-bit channels to the nearest level: 0x8000 is a little over 127.5 and gives 0x80.
[ "$(drag_from_fixture "--color=FFFF80004040" "${colour_bar[@]}")" = dropped ] ||
  fail "a colour dropped on the colour bar was refused"
wait_for "the dropped colour was not copied as #FF8040" clipboard_is "#FF8040"
wait_for "mark 4 does not show #FF8040" pixel_is "${sample4[@]}" "#FF8040"
echo "a colour dropped on the colour bar: mark 4, #FF8040"

[ "$(drag_from_fixture "--text=no colour" "${sample1[@]}")" = refused ] ||
  fail "a text that is no code was taken"
pixel_is "${sample1[@]}" "#191970" || fail "the refused drop changed mark 1"
pixel_is "${sample4[@]}" "#FF8040" || fail "the refused drop changed mark 4"
echo "a text that is no code: refused"

exit_without_saving "$window"
echo "PASS"
