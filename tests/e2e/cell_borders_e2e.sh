#!/usr/bin/env bash
# End-to-end: on a scaled screen every palette cell and every colour bar cell is taken where it is
# painted. Real pointer clicks on the device pixels on both sides of each border between two cells,
# along a row and a column of each palette window and along the colour bar: the clipboard must
# hold the colour painted on the pixel clicked.
#   cell_borders_e2e.sh <kromvi executable> <scale, as QT_SCALE_FACTOR>
# Runs in an X server of its own (xvfb-run -a). Every wait polls with a generous limit.
set -euo pipefail

kromvi=$(realpath "${1:?usage: cell_borders_e2e.sh <kromvi executable> <scale>}")
scale=${2:?usage: cell_borders_e2e.sh <kromvi executable> <scale>}
source "$(dirname "$0")/e2e_lib.sh"
e2e_setup "borders-$scale" "-screen 0 2400x1700x24" "$0" "$kromvi" "$scale"
unset QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR

QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale "$kromvi" >"$work/kromvi.log" 2>&1 &
pid=$!
wait_for "the main window did not appear" window_shown 'Kromvi - New palette'
main=$(find_window 'Kromvi - New palette')
wait_for "the start-up did not copy #FF0000" clipboard_is "#FF0000"

# Device pixels from logical ones: the client area (756 x 385 logical) ends at the window's
# bottom edge, under the menu bar.
eval "$(xdotool getwindowgeometry --shell "$main")"
main_x=$X
main_y=$Y
main_height=$HEIGHT
device() { awk -v l="$1" -v s="$scale" 'BEGIN { printf "%d", int(l * s + 0.5) }'; }
client_y() { echo $((main_y + main_height - $(device $((385 - $1))))); }
click_main() { # x y of the client area, logical
  xdotool mousemove $((main_x + $(device "$1"))) "$(client_y "$2")" click 1
}

# The colours of a line of screen pixels, one #RRGGBB a line: row <x> <y> <length>, column likewise.
line() { # x y width height
  import -window root -crop "$3x$4+$1+$2" -depth 8 txt:- 2>/dev/null |
    sed -n 's/^\([0-9]*\),\([0-9]*\):.* \(#[0-9A-F]\{6\}\) .*/\1 \2 \3/p' |
    sort -n -k1,1 -k2,2 | awk '{ print $3 }'
}
pixel() { line "$1" "$2" 1 1; }

# Empties the clipboard of what an earlier click copied: what is read afterwards came after.
forget_clipboard() { printf 'before the click' | xclip -selection clipboard >/dev/null 2>&1 || true; }

# Two clicks a few pixels apart within the double-click time are a double click, whose second
# press takes nothing: a person trying one cell after another pauses longer than that. A press of
# another button in between ends the pair as well, without the pause; the cells and the bar take
# the left button only.
clicks=0
click_at() { # screen x y, the colour painted there ("" to read it now), what the failure says
  local painted=$3
  [ -n "$painted" ] || painted=$(pixel "$1" "$2")
  forget_clipboard
  xdotool mousemove "$1" "$2" mousedown 2 mouseup 2 mousedown 1 mouseup 1
  wait_for "$4: device pixel $1,$2 is painted $painted, a click there did not copy it" \
    clipboard_is "$painted"
  clicks=$((clicks + 1))
}

# Clicks both sides of every border along a line: first the pixel after the border, then the one
# before it, so that no click repeats the colour the mark already has. The colours are read once,
# before the pointer comes near (a tooltip could cover a pixel later), except on a line that is
# repainted by the clicks themselves (the colour bar), where each pixel is read before its click.
borders() { # name, x y (screen), dx dy (1 0 for a row, 0 1 for a column), length, [keep], [repaints]
  local name=$1 x=$2 y=$3 dx=$4 dy=$5 length=$6 keep=${7:-0} repaints=${8:-}
  local colours
  if [ "$dx" -eq 1 ]; then
    mapfile -t colours < <(line "$x" "$y" "$length" 1)
  else
    mapfile -t colours < <(line "$x" "$y" 1 "$length")
  fi
  [ "${#colours[@]}" -eq "$length" ] || fail "$name: read ${#colours[@]} pixels, not $length"
  local at=() i
  for ((i = 1; i < length; i++)); do
    [ "${colours[i]}" != "${colours[i - 1]}" ] && at+=("$i")
  done
  [ "${#at[@]}" -gt 0 ] || fail "$name: no border found"
  # Only the first and the last `keep` borders.
  if [ "$keep" -gt 0 ] && [ "${#at[@]}" -gt $((2 * keep)) ]; then
    at=("${at[@]:0:keep}" "${at[@]: -keep}")
  fi
  local after before
  for i in "${at[@]}"; do
    after=${colours[i]}
    before=${colours[i - 1]}
    [ -z "$repaints" ] || { after=; before=; }
    click_at $((x + i * dx)) $((y + i * dy)) "$after" "$name"
    click_at $((x + (i - 1) * dx)) $((y + (i - 1) * dy)) "$before" "$name"
  done
  echo "$name: ${#at[@]} borders, both sides taken as painted"
}

# The palette buttons stand in picSmallFrame at 10,151: Websafe Palette at 40,9, Failsafe
# Palette at 164,9, JavaScript Palette at 289,9, each 115 x 25.
open_palette() { # button left, title, where to move it (left, top)
  click_main $((10 + $1 + 57)) $((151 + 9 + 12))
  wait_for "the $2 window did not appear" window_shown "$2"
  palette=$(find_window "$2")
  # No window manager runs here: every window opens at the top left, over the main window.
  xdotool windowmove --sync "$palette" "$3" "$4"
  eval "$(xdotool getwindowgeometry --shell "$palette")"
  [ "$X" -eq "$3" ] && [ "$Y" -eq "$4" ] || fail "the $2 window is at $X,$Y, not $3,$4"
}

# The examples are where a position rounded to a logical pixel took the neighbouring cell: at
# scale 2 Websafe's device column 41 and Failsafe's 93, at 1.5 JavaScript's pixel 40,241. The
# unit tests take every device pixel; here the first and last few borders of each line show that
# real pointer events reach the same test.
open_palette 40 Websafe 0 900
borders "Websafe row 16" 0 $((900 + 16)) 1 0 "$WIDTH" 3
borders "Websafe column 41" 41 900 0 1 "$HEIGHT" 3
open_palette 164 Failsafe 0 1300
borders "Failsafe row 16" 0 $((1300 + 16)) 1 0 "$WIDTH" 3
open_palette 289 JavaScript 1700 0
borders "JavaScript row 241" 1700 241 1 0 "$WIDTH" 3
borders "JavaScript column 40" $((1700 + 40)) 0 0 1 "$HEIGHT" 3

# The colour bar: 256 cells of 3 logical pixels at 10,132 of the client area, 740 x 13. Its first
# and last borders; the cells lie 2 or 3 logical pixels apart, so every kind of border is among
# them. A click on cell j repaints the bar, but cells j and up keep their colours: the borders
# further right stay where they were read.
bar_left=$((main_x + $(device 10)))
bar_y=$(client_y $((132 + 6)))
borders "colour bar" $((bar_left + $(device 1))) "$bar_y" 1 0 "$(device 738)" 6 repaints

echo "$clicks clicks at scale $scale"
exit_without_saving "$main"
echo "PASS"
