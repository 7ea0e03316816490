#!/usr/bin/env bash
# End-to-end: the screen colour picker in a real X server. A fixture window of a known colour with
# a column one device pixel wide of another colour, at an odd x; each run presses on the selected
# mark's sample, drags onto the fixture and releases, and the clipboard must hold the colour under
# the pointer. Runs: scale 1; QT_SCALE_FACTOR=2; two monitors of scales 1 and 2 with the fixture
# on the second; the same monitors scaled "1;2" by position, with the program on each in turn and
# a fixture on each, the magnifier checked for whole device pixels; and a release that is lost
# because another window is activated mid-pick.
#   screen_pick_e2e.sh <kromvi executable> <kromvi_pick_fixture executable>
# Runs in an X server of its own (xvfb-run -a). Every wait polls with a generous limit.
set -euo pipefail

kromvi=$(realpath "${1:?usage: screen_pick_e2e.sh <kromvi> <kromvi_pick_fixture>}")
fixture=$(realpath "${2:?usage: screen_pick_e2e.sh <kromvi> <kromvi_pick_fixture>}")
source "$(dirname "$0")/e2e_lib.sh"
# The X server is never reset (see e2e_setup), so the monitors set with xrandr outlive the clients
# that come and go.
e2e_setup pick "-screen 0 3200x1100x24" "$0" "$kromvi" "$fixture"

# A plain X session: the picker must read the X server, not ask a desktop portal.
unset WAYLAND_DISPLAY XDG_SESSION_TYPE QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR

kromvi_pid=
fixture_pid=
e2e_before_cleanup() {
  for p in $kromvi_pid $fixture_pid; do
    kill "$p" 2>/dev/null || true
  done
}

# The colour of one screen pixel as #RRGGBB.
pixel() {
  import -window root -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null |
    sed -n 's/.* \(#[0-9A-F]\{6\}\) .*/\1/p'
}
pixel_is() { [ "$(pixel "$1" "$2")" = "$3" ]; }

# --- The fixture: 200 x 150 device pixels in the screen's top right corner, the column at x 3101
fill='#336699'
column='#FF8000'
fixture_left=3000
fixture_top=0
column_x=3101
fill_x=3090
pick_y=75
corner_x=3199 # the last pixel of the screen: a read around it reaches past the edge
: >"$work/fixture.log"
QT_QPA_PLATFORM=xcb QT_ENABLE_HIGHDPI_SCALING=0 "$fixture" "$fixture_left" "$fixture_top" 200 150 \
  "$fill" $((column_x - fixture_left)) "$column" >"$work/fixture.log" 2>&1 &
fixture_pid=$!
fixture_shown() { grep -q shown "$work/fixture.log"; }
wait_for "the fixture window did not appear" fixture_shown
wait_for "the fixture's column is not $column at $column_x" pixel_is $column_x $pick_y "$column"
for x in $((column_x - 1)) $((column_x + 1)) $fill_x; do
  wait_for "the fixture is not $fill at $x" pixel_is "$x" $pick_y "$fill"
done
wait_for "the fixture is not $fill in the corner" pixel_is $corner_x 0 "$fill"
echo "fixture: $fill with a $column column at x $column_x"

# --- One run of the program ---------------------------------------------------------------------
window=
scale=
menubar=
start_kromvi() { # environment assignments for the program
  env "$@" QT_QPA_PLATFORM=xcb "$kromvi" >"$work/kromvi.log" 2>&1 &
  kromvi_pid=$!
  find_main() { xdotool search --onlyvisible --name '^Kromvi - New palette$' 2>/dev/null | head -n 1; }
  main_shown() { [ -n "$(find_main)" ]; }
  wait_for "the main window did not appear" main_shown
  window=$(find_main)
  wait_for "the start-up did not copy #FF0000" clipboard_is "#FF0000"
  eval "$(xdotool getwindowgeometry --shell "$window")"
  # Device pixels per logical pixel; the client area is 756 x 385 logical pixels.
  scale=$((WIDTH / 756))
  menubar=$((HEIGHT - 385 * scale))
  [ $((WIDTH % 756)) -eq 0 ] || fail "window is $WIDTH pixels wide, not a multiple of 756"
  [ "$menubar" -gt 0 ] || fail "no room for the menu bar (window height $HEIGHT)"
  window_x=$X
  window_y=$Y
}

stop_kromvi() {
  kill "$kromvi_pid"
  wait "$kromvi_pid" 2>/dev/null || true
  kromvi_pid=
}

# A point of the client area (logical pixels) on the screen (device pixels).
screen_x() { echo $((window_x + $1 * scale)); }
screen_y() { echo $((window_y + menubar + $1 * scale)); }

# picSample1 stands at 10,77 (123 x 45); picPick at 459,216 (270 x 119), its left part showing the
# picked colour; the red chip txtRed at 460,230 (22 x 22), under picPick during a pick.
press_on_sample() {
  xdotool mousemove "$(screen_x 70)" "$(screen_y 99)" mousedown 1
}
drag_to() { # device x y; waits until picPick shows the colour there
  xdotool mousemove $(( ($1 + $(screen_x 70)) / 2 )) 400
  xdotool mousemove "$1" "$2"
  wait_for "picPick does not show $3 with the pointer at $1,$2" \
    pixel_is "$(screen_x 480)" "$(screen_y 240)" "$3"
}
red_chip_shown() { pixel_is "$(screen_x 471)" "$(screen_y 241)" "#FF0000"; }

# The autocopy's tick comes 200 to 300 ms after the last slider move and copies the code labels as
# they stand; the drag rewrites them without moving the sliders. A tick still due from the previous
# release (late on a busy machine) can therefore copy a colour passed on the way. So the clipboard
# is emptied of it before each release, and what is read afterwards came after the release.
forget_clipboard() { printf 'before the release' | xclip -selection clipboard >/dev/null 2>&1 || true; }

pick() { # device x y, the colour expected there
  press_on_sample
  drag_to "$1" "$2" "$3"
  forget_clipboard
  xdotool mouseup 1
  wait_for "the pick at $1,$2 did not copy $3" clipboard_is "$3"
  wait_for "the sliders did not come back after the pick at $1,$2" red_chip_shown
}

# Steered with the keyboard: the drag stops 10 device pixels right of the column, Shift+Left
# lands on it, and with `fill` as the end Right steps off it again; the release picks there.
steer_pick() { # the colour to end on: column or fill
  xdotool windowfocus --sync "$window"
  press_on_sample
  drag_to $((column_x + 10)) $pick_y "$fill"
  xdotool key shift+Left
  wait_for "Shift+Left did not steer the pick onto the column" \
    pixel_is "$(screen_x 480)" "$(screen_y 240)" "$column"
  local expected=$column
  if [ "$1" = fill ]; then
    xdotool key Right
    wait_for "Right did not steer the pick off the column" \
      pixel_is "$(screen_x 480)" "$(screen_y 240)" "$fill"
    expected=$fill
  fi
  forget_clipboard
  xdotool mouseup 1
  wait_for "the steered pick did not copy $expected" clipboard_is "$expected"
  wait_for "the sliders did not come back after the steered pick" red_chip_shown
  echo "steered with the keyboard: $expected picked"
}

run_picks() {
  local name=$1
  pick $fill_x $pick_y "$fill"
  pick $column_x $pick_y "$column"
  pick $corner_x 0 "$fill"
  echo "$name: $fill, the one-pixel column $column and the screen's corner picked"
}

# --- Scale 1, and a release lost to another window ----------------------------------------------
start_kromvi
[ "$scale" -eq 1 ] || fail "scale 1 expected, the window is $WIDTH wide"
run_picks "scale 1"

# The picks above ended on $fill; this one ends on $column, so its end moves the sliders and copies.
press_on_sample
drag_to $fill_x $pick_y "$fill"
drag_to $column_x $pick_y "$column"
forget_clipboard
xdotool windowfocus --sync "$(xdotool search --name '^Kromvi pick fixture$' | head -n 1)"
wait_for "the lost release left the sliders hidden" red_chip_shown
wait_for "the lost release did not keep the last sample $column" clipboard_is "$column"
xdotool mouseup 1
xdotool mousemove $fill_x $pick_y
sleep 0.5
clipboard_is "$column" || fail "a move after the lost release changed the colour"
echo "lost release: $column kept, the sliders shown"
steer_pick fill
stop_kromvi

# --- Scale 2 ------------------------------------------------------------------------------------
start_kromvi QT_SCALE_FACTOR=2
[ "$scale" -eq 2 ] || fail "scale 2 expected, the window is $WIDTH wide"
run_picks "scale 2"
steer_pick column
stop_kromvi

# --- Two monitors: MonA 0..1279 at scale 1 (the program), MonB from 1280 at scale 2 (the fixture)
xrandr --setmonitor '*MonA' 1280/339x1100/291+0+0 screen >/dev/null
xrandr --setmonitor MonB 1920/508x1100/291+1280+0 none >/dev/null
xrandr --listmonitors
start_kromvi "QT_SCREEN_SCALE_FACTORS=MonA=1;MonB=2"
[ "$scale" -eq 1 ] || fail "the program should be on MonA at scale 1, the window is $WIDTH wide"
[ $((window_x + WIDTH)) -le 1280 ] || fail "the program is not on MonA (x $window_x)"
run_picks "two monitors, the fixture on MonB at scale 2"
stop_kromvi

# --- Mixed scales by position, "1;2": the program on each monitor in turn, picking on both ------
# A second fixture on MonA, at scale 1.
fill_a='#996633'
column_a='#00C0FF'
column_a_x=1101
fixture_a_pid=
: >"$work/fixture_a.log"
QT_QPA_PLATFORM=xcb QT_ENABLE_HIGHDPI_SCALING=0 "$fixture" 1000 0 200 150 "$fill_a" 101 \
  "$column_a" >"$work/fixture_a.log" 2>&1 &
fixture_a_pid=$!
e2e_pids+=("$fixture_a_pid")
fixture_a_shown() { grep -q shown "$work/fixture_a.log"; }
wait_for "the MonA fixture did not appear" fixture_a_shown
wait_for "the MonA fixture's column is not $column_a" pixel_is $column_a_x $pick_y "$column_a"

# The magnifier during a pick on a one-pixel column: the picked pixel is a square of whole device
# pixels of the column's colour inside its black ring, and the magnified row holds the screen's
# colours and the frames' only, nothing blended.
magnifier_shows() { # fill, column
  local left top width height y colours
  left=$(screen_x 459)
  top=$(screen_y 216)
  width=$((270 * scale))
  height=$((119 * scale))
  y=$((top + height / 2))
  mapfile -t colours < <(import -window root -crop "$((width / 2))x1+$((left + width / 2))+$y" \
    -depth 8 txt:- 2>/dev/null | sed -n 's/^\([0-9]*\),.* \(#[0-9A-F]\{6\}\) .*/\1 \2/p' |
    sort -n | awk '{ print $2 }')
  local first=-1 last=-1 i
  for ((i = 0; i < ${#colours[@]}; i++)); do
    if [ "${colours[i]}" = "#000000" ]; then
      [ "$first" -ge 0 ] || first=$i
      last=$i
    fi
  done
  [ "$first" -ge 0 ] || return 1
  local run=0 longest=0
  for ((i = first; i <= last; i++)); do
    case "${colours[i]}" in
    "$1" | "#000000" | "#FFFFFF") run=0 ;;
    "$2")
      run=$((run + 1))
      [ "$run" -le "$longest" ] || longest=$run
      ;;
    *) return 1 ;; # a blended colour
    esac
  done
  # Each screen pixel is a square as wide as a whole number of device pixels, more than one.
  [ "$longest" -ge 2 ] && magnifier_square=$longest
}

pick_with_magnifier() { # device x y, fill there, the colour expected there
  press_on_sample
  drag_to "$1" "$2" "$4"
  wait_for "the magnifier does not show the pixel at $1,$2 as whole device pixels" \
    magnifier_shows "$3" "$4"
  forget_clipboard
  xdotool mouseup 1
  wait_for "the pick at $1,$2 did not copy $4" clipboard_is "$4"
  wait_for "the sliders did not come back after the pick at $1,$2" red_chip_shown
}

mixed_picks() { # where the program is
  # Each pick ends on another colour than the one before, so that its release moves the sliders
  # and copies; the second run begins where the first ended.
  pick_with_magnifier $column_x $pick_y "$fill" "$column"
  pick $fill_x $pick_y "$fill"
  pick_with_magnifier $column_a_x $pick_y "$fill_a" "$column_a"
  pick $corner_x 0 "$fill"
  echo "1;2, the program on $1 at scale $scale: both monitors' one-pixel columns picked," \
    "magnified $magnifier_square device pixels a screen pixel"
}

start_kromvi "QT_SCREEN_SCALE_FACTORS=1;2"
[ "$scale" -eq 1 ] || fail "1;2: the program should be on MonA at scale 1, the window is $WIDTH wide"
mixed_picks MonA

# Onto MonB, clear of its fixture: the window takes that monitor's scale.
xdotool windowmove --sync "$window" 1300 150
scaled_to_two() {
  eval "$(xdotool getwindowgeometry --shell "$window")"
  [ "$WIDTH" -eq $((756 * 2)) ]
}
wait_for "the window did not take MonB's scale 2" scaled_to_two
scale=2
menubar=$((HEIGHT - 385 * scale))
window_x=$X
window_y=$Y
mixed_picks MonB
stop_kromvi

echo "PASS"
