#!/usr/bin/env bash
# End-to-end: the palette windows of the real program in a real X server, driven with the mouse.
#   palette_windows_e2e.sh <path to the kromvi executable>
# Runs in an X server of its own (xvfb-run -a), so it needs no display and touches none.
# Every wait polls with a generous limit; nothing here claims how fast anything is.
set -euo pipefail

kromvi=$(realpath "${1:?usage: palette_windows_e2e.sh <kromvi executable>}")
source "$(dirname "$0")/e2e_lib.sh"
e2e_setup palettes "-screen 0 1280x800x24" "$0" "$kromvi"

QT_QPA_PLATFORM=xcb "$kromvi" >"$work/kromvi.log" 2>&1 &
pid=$!

wait_for "the main window did not appear" window_shown 'Kromvi - New palette'
main=$(find_window 'Kromvi - New palette')
wait_for "the start-up did not copy #FF0000" clipboard_is "#FF0000"

# The client area (toolbar included) is 756 x 385 logical pixels under the menu bar.
eval "$(xdotool getwindowgeometry --shell "$main")"
menubar=$((HEIGHT - 385))
[ "$menubar" -gt 0 ] || fail "no room for the menu bar (window height $HEIGHT)"
click_main() { # x y in the main window's client area
  xdotool mousemove --window "$main" "$1" $(($2 + menubar)) click 1
}

# The palette buttons stand in picSmallFrame at 10,151: Websafe Palette at 40,9, JavaScript
# Palette at 289,9, each 115 x 25.
open_palette() { # button left, title, where to move it (left, top)
  click_main $((10 + $1 + 57)) $((151 + 9 + 12))
  wait_for "the $2 window did not appear" window_shown "$2"
  palette=$(find_window "$2")
  # No window manager runs here, so every window opens at the top left corner, over the main
  # window's buttons: move it aside, as a person would.
  xdotool windowmove --sync "$palette" "$3" "$4"
}

open_palette 289 JavaScript 800 0
# Cell 1, aliceblue, is the top left 21 x 21 pixels.
xdotool mousemove --window "$palette" 10 10 click 1
wait_for "a click on JavaScript cell 1 was not copied" clipboard_is "#F0F8FF"
echo "JavaScript cell 1: #F0F8FF copied"

open_palette 40 Websafe 0 450
# Cell 31, lime, is the bottom left cell of the sixth block: 630,105 (21 x 21).
xdotool mousemove --window "$palette" $((630 + 10)) $((105 + 10)) click 1
wait_for "a click on Websafe cell 31 was not copied" clipboard_is "#00FF00"
echo "Websafe cell 31: #00FF00 copied"

# File > Exit. The palette has changed, so the program asks whether to save; answer No. The
# program ends only once its last window has gone, so its end shows that no palette window was
# left open.
exit_without_saving "$main"
echo "PASS"
