#!/usr/bin/env bash
# The colour-vision window through real input, read as a screen reader reads it (AT-SPI on a
# private session bus): F7 opens it; a Set on mark 1 changes its samples and lines at once; the
# selected mark's column follows a mark selection; Undo and Redo reach it; the samples on the
# screen show the simulated colours exactly, at scale 1 and at scale 2; F6 and the All pairs
# switch show the contrast window's 56 cells, with the diagonal's 8 left empty.
#   color_vision_e2e.sh <path to the kromvi executable>
set -euo pipefail

kromvi=$(realpath "${1:?usage: color_vision_e2e.sh <kromvi executable>}")
here=$(cd "$(dirname "$0")" && pwd)
source "$here/e2e_lib.sh"
# Room for both windows at scale 2.
e2e_setup color_vision "-screen 0 2600x1900x24" dbus-run-session -- "$0" "$kromvi"

# What a screen reader finds in a window: every shown node, "x y width height<TAB>name". Read
# whole before the search: a search that stops at the first match would end the reader with a
# broken pipe.
extents() {
  /usr/bin/python3 "$here/accessible_tree.py" --extents "$1" 2>/dev/null
}
reads() {
  local names
  names=$(extents "$1") || return 1
  cut -f2- <<<"$names" | grep -qxF -- "$2"
}
expect_read() {
  wait_for "the window \"$1\" does not read \"$2\"" reads "$1" "$2"
  echo "reads: $2"
}

start() {
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$1 "$kromvi" \
    >"$work/kromvi.log" 2>&1 &
  pid=$!
  wait_for "the main window did not appear" window_shown "Kromvi - New palette"
  window=$(find_window "Kromvi - New palette")
  xdotool windowfocus --sync "$window"
  xdotool key F7
  wait_for "F7 did not open the colour-vision window" window_shown "Kromvi - Colour Vision"
  vision=$(find_window "Kromvi - Colour Vision")
  # No window manager places it: out from under the main window.
  xdotool windowmove --sync "$vision" 0 $((450 * $1))
  expect_read "Kromvi - Colour Vision" "Normal vision, Mark 1: #FF0000"
}

# Every sample's middle, read from the screen, is the colour that its name says. The reader gives
# logical positions; the screen counts device pixels. A repaint may still be on its way: each
# mismatch seen is told on the error output.
samples_match() {
  local scale=$1 list shot x y w h name code shown checked=0
  list=$(extents "Kromvi - Colour Vision")
  shot="$work/vision.png"
  import -window root "$shot"
  while IFS=$'\t' read -r box name; do
    [[ $name =~ ^(Normal\ vision|Protanopia|Deuteranopia|Tritanopia|Achromatopsia),\ .*:\ (#[0-9A-F]{6})$ ]] ||
      continue
    code=${BASH_REMATCH[2]}
    read -r x y w h <<<"$box"
    # The middle of the colour's square, which fills the upper part above the code.
    shown=$(convert "$shot" -crop "1x1+$(((x + w / 2) * scale))+$(((y + h / 3) * scale))" \
      -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}' | head -n 1)
    if [ "$shown" != "$code" ]; then
      echo "scale $scale: \"$name\" shows $shown" >&2
      return 1
    fi
    checked=$((checked + 1))
  done <<<"$list"
  [ "$checked" -eq 30 ] || { echo "scale $scale: $checked samples found, not 30" >&2; return 1; }
}
samples_show_their_colours() {
  wait_for "at scale $1 the samples do not show their colours" samples_match "$1"
  echo "scale $1: the 30 samples show their simulated colours"
}

start 1
client_area
expect_read "Kromvi - Colour Vision" "Protanopia, Mark 1: #5E5E0D"
expect_read "Kromvi - Colour Vision" "Protanopia. Closest: Mark 2 and Mark 3, 0.038: are hard to tell apart."
expect_read "Kromvi - Colour Vision" "Mark 1, selected"
samples_show_their_colours 1

set_typed_values 51 102 204
expect_read "Kromvi - Colour Vision" "Normal vision, Mark 1: #3366CC"
expect_read "Kromvi - Colour Vision" "Protanopia, Mark 1: #6262CC"
expect_read "Kromvi - Colour Vision" "Tritanopia, Mark 1: #007792"
expect_read "Kromvi - Colour Vision" "Normal vision. Closest: Mark 1 and Mark 5, 0.166: stay apart."

# optColor4 stands at 65 + 122 * 3 (give or take a pixel), 55 (18 x 22).
click $(((975 + 1830 * 3) / 15 + 9)) $((55 + 11))
expect_read "Kromvi - Colour Vision" "Mark 4, selected"
expect_read "Kromvi - Colour Vision" "Mark 1"
samples_show_their_colours 1

# A second F7 brings back the window that is open.
xdotool windowfocus --sync "$window"
xdotool key F7
sleep 1
shown=$(xdotool search --onlyvisible --name '^Kromvi - Colour Vision$' 2>/dev/null)
[ "$shown" = "$vision" ] || fail "after a second F7 the colour-vision windows are: $shown"
echo "a second F7: still one colour-vision window"

# The contrast window's All pairs: Alt+A in it.
xdotool windowfocus --sync "$window"
xdotool key F6
wait_for "F6 did not open the contrast window" window_shown "Kromvi - Contrast"
contrast=$(find_window "Kromvi - Contrast")
xdotool windowmove --sync "$contrast" 700 0
xdotool windowfocus --sync "$contrast"
xdotool key alt+a
expect_read "Kromvi - Contrast" "Mark 2 on Mark 5: 8.00 to 1, AAA."
expect_read "Kromvi - Contrast" "Mark 1 on Black: 3.91 to 1, AA Large and Graphics."
expect_read "Kromvi - Contrast" "Mark 5 on Mark 1: 1.60 to 1, fails every level."
list=$(extents "Kromvi - Contrast")
sentences=$(cut -f2- <<<"$list" | grep -cE '^(Mark [1-6]|White|Black) on (Mark [1-6]|White|Black): [0-9]+\.[0-9]{2} to 1, (AAA|AA|AA Large and Graphics|fails every level)\.$' || true)
[ "$sentences" -eq 56 ] || fail "the All pairs view reads $sentences cell sentences, not 56"
# The cells are all of one size: the nodes of that size without a name are the diagonal's.
cell=$(grep -F $'\tMark 2 on Mark 5: ' <<<"$list" | cut -f1 | cut -d' ' -f3,4)
empty=$(grep -cE "^[0-9]+ [0-9]+ $cell"$'\t$' <<<"$list" || true)
[ "$empty" -eq 8 ] || fail "the All pairs view has $empty empty cells, not 8"
echo "All pairs: 56 cells read, 8 empty"

# Undo and Redo reach the colour-vision window as every other change does.
xdotool windowfocus --sync "$window"
xdotool key ctrl+z
expect_read "Kromvi - Colour Vision" "Protanopia, Mark 1: #5E5E0D"
expect_read "Kromvi - Colour Vision" "Normal vision. Closest: Mark 2 and Mark 3, 0.192: stay apart."
xdotool key ctrl+y
expect_read "Kromvi - Colour Vision" "Protanopia, Mark 1: #6262CC"

exit_without_saving "$window"

start 2
samples_show_their_colours 2
kill "$pid"
wait "$pid" 2>/dev/null || true
pid=
echo PASS
