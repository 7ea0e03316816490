#!/usr/bin/env bash
# End-to-end: the real program in a real X server, driven the way a person drives it.
#   kromvi_e2e.sh <path to the kromvi executable>
# Runs in an X server of its own (xvfb-run -a), so it needs no display and touches none.
# Every wait polls with a generous limit; nothing here claims how fast anything is.
set -euo pipefail

kromvi=$(realpath "${1:?usage: kromvi_e2e.sh <kromvi executable>}")
source "$(dirname "$0")/e2e_lib.sh"
e2e_setup main "-screen 0 1280x800x24" "$0" "$kromvi"

QT_QPA_PLATFORM=xcb "$kromvi" >"$work/kromvi.log" 2>&1 &
pid=$!

# Qt makes a small helper window first: look for the visible one by its title.
find_main() {
  xdotool search --onlyvisible --name '^Kromvi - New palette$' 2>/dev/null | head -n 1
}
main_shown() { [ -n "$(find_main)" ]; }
wait_for "the main window did not appear" main_shown
window=$(find_main)
echo "main window: $window"
wait_for "the start-up did not copy #FF0000" clipboard_is "#FF0000"

# A second after the window showed, on the real X11 platform (window icon and all): no image
# format plugin, nor the SVG or JPEG library behind one, has been loaded.
sleep 1
loaded=$(grep -oE '/[^ ]*(/imageformats/|libQt6Svg|libjpeg)[^ ]*' "/proc/$pid/maps" | sort -u || true)
[ -z "$loaded" ] || fail "the start-up loaded image plugins: $loaded"
echo "start-up: no image plugin mapped"

# The client area (toolbar included) is 756 x 385 logical pixels under the menu bar; at this
# screen's scale one logical pixel is one pixel.
eval "$(xdotool getwindowgeometry --shell "$window")"
menubar=$((HEIGHT - 385))
[ "$WIDTH" -eq 756 ] || fail "window is $WIDTH pixels wide, not 756"
[ "$menubar" -gt 0 ] || fail "no room for the menu bar (window height $HEIGHT)"

click() { # x y in the client area
  xdotool mousemove --window "$window" "$1" $(($2 + menubar)) click 1
}

# The right arrow of hsbGreen: the slider stands at 479,60 (240 x 22) in picBigFrame at 10,204.
click $((10 + 479 + 240 - 6)) $((204 + 60 + 11))
wait_for "one step of hsbGreen was not copied" clipboard_is "#FF0100"
echo "slider arrow: #FF0100 copied"

# optColor3 stands at 310,55 (18 x 22).
click $((310 + 9)) $((55 + 11))
wait_for "selecting mark 3 did not copy its code" clipboard_is "#00FF00"
echo "mark 3: #00FF00 copied"

# Typed values and Set.
set_typed_values 51 102 153
wait_for "Set with 51, 102, 153 was not copied" clipboard_is "#336699"
echo "typed values and Set: #336699 copied"

# The colour bar stands at 10,132 (734 x 13); cell 1 is its first three pixels. For 51, 102, 153
# it holds 0, 51, 102.
click $((10 + 1)) $((132 + 6))
wait_for "a click on cell 1 of the colour bar was not copied" clipboard_is "#003366"
echo "colour bar cell 1: #003366 copied"

# Mark 1, then Right five times as fast as the keys go: each selection's pending events must not
# run the next one inside it, or one mark's colour ends up in another. The marks now hold
# mark 1 #FF0100 (the slider step), mark 3 #003366 (Set and the bar) and the new palette's others.
# optColor(i) stands at 65 + 122 * (i - 1) (give or take a pixel), 55 (18 x 22).
mark_x() { echo $(((975 + 1830 * ($1 - 1)) / 15 + 9)); }
for round in 1 2 3; do
  xdotool windowfocus --sync "$window"
  click "$(mark_x 1)" $((55 + 11))
  xdotool key --delay 0 Right Right Right Right Right
  wait_for "round $round: five Right keys did not end on mark 6" clipboard_is "#FF00FF"
done
expected=("#FF0100" "#FFFF00" "#003366" "#00FFFF" "#0000FF" "#FF00FF")
for i in 1 2 3 4 5 6; do
  click "$(mark_x "$i")" $((55 + 11))
  wait_for "mark $i does not hold ${expected[$((i - 1))]} after the fast selections" \
    clipboard_is "${expected[$((i - 1))]}"
done
echo "fast mark selection: every mark kept its colour"

# File > Exit. The palette has changed, so the program asks whether to save; answer No.
exit_without_saving "$window"
echo "PASS"
