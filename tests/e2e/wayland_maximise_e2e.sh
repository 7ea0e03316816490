#!/usr/bin/env bash
# End-to-end under native Wayland: weston on its X11 backend, inside the test's own X server, gives
# the compositor a seat with a pointer and a keyboard that xdotool drives. A name typed, then a
# click on Maximise in the title bar that Qt draws itself: the compositor configures the
# fixed-size main window to fill its output, and a surface that does not take that size ends the
# connection. Kromvi must run on, the window keep its size and place, and Exit ask whether to save
# the changed palette. The window is found on weston's output in screenshots; the program's
# controls are read through AT-SPI on a private session bus; the protocol is read from libwayland's
# own log (WAYLAND_DEBUG).
#   wayland_maximise_e2e.sh <path to the kromvi executable>
set -euo pipefail

kromvi=$(realpath "${1:?usage: wayland_maximise_e2e.sh <kromvi executable>}")
here=$(cd "$(dirname "$0")" && pwd)
source "$here/e2e_lib.sh"
e2e_setup wayland-maximise "-screen 0 1600x1000x24" dbus-run-session -- "$0" "$kromvi"

export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
background='#204060'
cat >"$work/weston.ini" <<INI
[core]
idle-time=0
[shell]
background-color=0xff${background#\#}
panel-position=none
locking=false
animation=none
startup-animation=none
# No on-screen keyboard over the windows when a text box takes the focus.
[input-method]
path=
INI
output_w=1280
output_h=800
weston --backend=x11-backend.so --config="$work/weston.ini" --socket=kromvi-e2e \
  --width=$output_w --height=$output_h >"$work/weston.log" 2>&1 &
e2e_pids+=($!)
socket_ready() { [ -S "$XDG_RUNTIME_DIR/kromvi-e2e" ]; }
wait_for "weston did not start ($(cat "$work/weston.log"))" socket_ready
# Weston's output is an X window of its own (its name is not always set when it maps: found by
# its class).
output_window() { xdotool search --onlyvisible --class '^weston' 2>/dev/null | head -n 1; }
output_shown() { [ -n "$(output_window)" ]; }
wait_for "weston's output window did not appear" output_shown
eval "$(xdotool getwindowgeometry --shell "$(output_window)")"
ox=$X
oy=$Y

WAYLAND_DISPLAY=kromvi-e2e QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client \
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$kromvi" >"$work/kromvi.log" 2>&1 &
pid=$!
alive() { kill -0 "$pid" 2>/dev/null; }

shot() { import -window root -crop "${output_w}x${output_h}+$ox+$oy" +repage "$1" 2>/dev/null; }
# What is drawn on weston's output over its background: "LEFT TOP RIGHT BOTTOM" (right and bottom
# exclusive), in output pixels.
drawn_box() {
  shot "$work/shot.png"
  convert "$work/shot.png" -fill black -fuzz 1% -opaque "$background" -format '%@' info: 2>/dev/null |
    sed -E 's/^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$/\3 \4 \1 \2/' |
    awk '{print $1, $2, $1 + $3, $2 + $4}'
}
# The main window's frame (title bar included), as "LEFT TOP RIGHT BOTTOM". The pointer is drawn
# too: seen once at the output's top left corner and once at its bottom right one, it widens the
# box towards that corner only, and the window is what both boxes share.
window_box() {
  local box a b
  xdotool mousemove "$ox" "$oy"
  pointer_top_left() { box=$(drawn_box); [ "${box%% *}" = 0 ] && [ "$(cut -d' ' -f2 <<<"$box")" = 0 ]; }
  wait_for "the pointer is not drawn at the output's top left corner" pointer_top_left
  a=$box
  xdotool mousemove $((ox + output_w - 1)) $((oy + output_h - 1))
  pointer_bottom_right() { box=$(drawn_box); [ "$(cut -d' ' -f3- <<<"$box")" = "$output_w $output_h" ]; }
  wait_for "the pointer is not drawn at the output's bottom right corner" pointer_bottom_right
  b=$box
  echo "$(cut -d' ' -f1,2 <<<"$b") $(cut -d' ' -f3,4 <<<"$a")"
}

# Shown and painted (a frame larger than any message box); name box 1 has the focus.
shown_on_bus() { /usr/bin/python3 "$here/accessible_tree.py" --names "Kromvi - New palette" >/dev/null; }
wait_for "the main window did not appear on the accessibility bus" shown_on_bus
painted() {
  read -r left top right bottom <<<"$(window_box)"
  [ $((right - left)) -ge 700 ] && [ $((bottom - top)) -ge 400 ]
}
wait_for "the main window was not drawn" painted
before="$left $top $right $bottom"
echo "main window at $before"

name1() { /usr/bin/python3 "$here/control_text.py" "Name of colour mark 1"; }
xdotool type --delay 20 "Sea"
typed() { [[ "$(name1)" == *Sea* ]]; }
wait_for "the typed name did not reach name box 1" typed

# maximise <what> <frame's right> <frame's top>: a click on Maximise, the middle of the three
# buttons at the title bar's right end (40 pixels from the frame's right edge, 15 below its top);
# then the compositor's configure for the maximised state and the one back to the normal state,
# each acknowledged. Kromvi must still run.
still_running() {
  alive || fail "Kromvi ended after a click on Maximise: $(grep -m 1 'error' "$work/kromvi.log")"
}
maximise() {
  local line
  line=$(grep -c . "$work/kromvi.log" || true)
  xdotool mousemove $((ox + $2 - 40)) $((oy + $3 + 15)) click 1
  since_click() { tail -n +"$((line + 1))" "$work/kromvi.log"; }
  # Counted, not `grep -q`: that would end the pipe before `tail` has written the whole log.
  asked() { [ "$(since_click | grep -c 'xdg_toplevel@[0-9]*\.set_maximized()')" -ge 1 ] || ! alive; }
  wait_for "the click on the $1's Maximise asked nothing of the compositor" asked
  configured_back() { [ "$(since_click | grep -c -- '-> xdg_surface@[0-9]*\.ack_configure(')" -ge 2 ] || ! alive; }
  wait_for "the $1 was not configured back to its normal state" configured_back
  still_running
  echo "the $1's Maximise: the compositor's configures answered, Kromvi runs on"
}
maximise "main window" "$right" "$top"

same_place() { still_running; [ "$(window_box)" = "$before" ]; }
wait_for "the main window is not back at $before" same_place
echo "the main window keeps its size and place"

# The question is a fixed-size window too. Its Maximise is found by the look of the button on the
# active main window (the main window's own turns grey once the question is in front).
button_w=16
button_h=14
convert "$work/shot.png" -crop "${button_w}x${button_h}+$((right - 40 - button_w / 2))+$((top + 15 - button_h / 2))" \
  +repage -depth 8 "rgb:$work/maximise.rgb"
# File > Exit: a click on File in the menu bar (19, 36 from the frame's top left corner) and the
# item's letter once the menu shows. (A menu opened with Alt+F takes its grab with a key's serial,
# and weston may close it again at once.)
xdotool mousemove $((ox + left + 19)) $((oy + top + 36)) click 1
exit_shown() { /usr/bin/python3 "$here/menu_item_showing.py" Exit; }
wait_for "a click on File did not open the File menu" exit_shown
xdotool key e
question="The palette has been changed. Do you want to save it?"
# The names are read whole before they are searched: a `grep -q` in the pipe would end at the
# question's line while the reader still writes the buttons' names after it, and the reader's broken
# pipe would fail the whole pipe (pipefail) although the question is asked.
asks() {
  local names
  names=$(/usr/bin/python3 "$here/accessible_tree.py" --names Kromvi 2>/dev/null) &&
    grep -qxF "$question" <<<"$names"
}
wait_for "Exit did not ask whether to save the changed palette" asks
echo "Exit asks: $question"
# The one place of an active window's Maximise: "X Y" of its middle.
active_maximise() {
  shot png:- | convert png:- -depth 8 "rgb:$work/screen.rgb"
  /usr/bin/python3 "$here/find_picture.py" "$work/screen.rgb" "$output_w" "$work/maximise.rgb" "$button_w" |
    awk -v w="$button_w" -v h="$button_h" '{ n++; x = $1 + w / 2; y = $2 + h / 2 } END { if (n == 1) print x, y }'
}
question_shown() { read -r qx qy <<<"$(active_maximise)"; [ -n "$qx" ]; }
wait_for "no active window's Maximise besides the question's" question_shown
echo "the question's Maximise at $qx $qy"
maximise question $((qx + 40)) $((qy - 15))
wait_for "the question is no longer asked after its Maximise" asks
xdotool mousemove $((ox + output_w - 1)) $((oy + output_h - 1))
question_back() { still_running; [ "$(active_maximise)" = "$qx $qy" ]; }
wait_for "the question's title bar is not back where it was" question_back
echo "the question keeps its place"
xdotool key n
expect_exit
echo PASS
