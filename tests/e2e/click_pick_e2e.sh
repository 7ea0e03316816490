#!/usr/bin/env bash
# End-to-end: the click pick in a real X server, on a private session bus. A fixture window of
# known colours (a field with a column one device pixel wide, a checkerboard); Edit > Pick From
# Screen by its key, `kromvi --pick` and `kromvi --pick --print` handed to the running program,
# and `kromvi --pick` with no program running. The clipboard, the printed code, the Edit menu's
# Undo item (read through AT-SPI) and the magnifier's place are checked, at scales 1 and 2.
#   click_pick_e2e.sh <kromvi executable> <kromvi_click_pick_fixture executable>
# Needs xvfb-run, dbus-run-session, gdbus, xdotool, xclip, imagemagick and at-spi2-core.
set -euo pipefail

kromvi=$(realpath "${1:?usage: click_pick_e2e.sh <kromvi> <kromvi_click_pick_fixture>}")
fixture=$(realpath "${2:?usage: click_pick_e2e.sh <kromvi> <kromvi_click_pick_fixture>}")
here=$(cd "$(dirname "$0")" && pwd)
source "$here/e2e_lib.sh"
e2e_setup clickpick "-screen 0 2400x1000x24" dbus-run-session -- "$0" "$kromvi" "$fixture"

unset WAYLAND_DISPLAY XDG_SESSION_TYPE QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS XDG_ACTIVATION_TOKEN \
  DESKTOP_STARTUP_ID
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
[ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || fail "no private session bus"

fixture_pids=()
e2e_before_cleanup() {
  for p in "${fixture_pids[@]}"; do
    kill "$p" 2>/dev/null || true
  done
}

# The colour of one screen pixel as #RRGGBB.
screen_pixel() {
  import -window root -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null |
    sed -n 's/.* \(#[0-9A-F]\{6\}\) .*/\1/p'
}
screen_pixel_is() { [ "$(screen_pixel "$1" "$2")" = "$3" ]; }

# --- The fixture at 1800,0: the field #336699 with the column #FF8000 at x 1901, the
# checkerboard #204060 / #A0C0E0 from x 2000 on (#204060 where x + y is even).
field='#336699'
column='#FF8000'
column_x=1901
field_x=1850
board_x=2100 # x + y even at y 100: #204060, and 5 x 5 around it holds 13 of it and 12 of the other
board_y=100
board_mean='#5D7D9D' # (32 * 13 + 160 * 12) / 25 = 93.44, 125.44, 157.44
start_fixture() { # log, what it says when ready, its arguments
  : >"$1"
  QT_ENABLE_HIGHDPI_SCALING=0 "$fixture" "${@:3}" >"$1" 2>&1 &
  fixture_pids+=($!)
  fixture_said() { grep -q "$2" "$1"; }
  wait_for "the fixture did not say $2" fixture_said "$1" "$2"
}
QT_ENABLE_HIGHDPI_SCALING=0 "$fixture" 1800 0 "$field" "$column" '#204060' '#A0C0E0' \
  >"$work/fixture.log" 2>&1 &
fixture_pids+=($!)
wait_for "the fixture's column is not $column" screen_pixel_is $column_x 50 "$column"
wait_for "the fixture's board is not #204060 at $board_x,$board_y" \
  screen_pixel_is $board_x $board_y '#204060'
wait_for "the fixture's board is not #A0C0E0 beside it" \
  screen_pixel_is $((board_x + 1)) $board_y '#A0C0E0'

# --- A stand-in for the desktop portal's GlobalShortcuts -----------------------------------------
/usr/bin/python3 "$here/../app/shortcuts_stand_in.py" &
e2e_pids+=($!)
portal_calls() {
  gdbus call --session --dest org.freedesktop.portal.Desktop \
    --object-path /org/freedesktop/portal/desktop --method org.kromvi.ShortcutsStandIn.Calls \
    2>/dev/null
}
calls_are() { [ "$(portal_calls)" = "$1" ]; }
wait_for "the stand-in portal did not start" calls_are "(@as [],)"
press_shortcut() {
  gdbus call --session --dest org.freedesktop.portal.Desktop \
    --object-path /org/freedesktop/portal/desktop --method org.kromvi.ShortcutsStandIn.Press \
    pick true >/dev/null
}

# --- The program --------------------------------------------------------------------------------
start_kromvi() { # environment assignments
  env "$@" "$kromvi" >"$work/kromvi.log" 2>&1 &
  pid=$!
  wait_for_new_palette
  client_area
}
stop_kromvi() {
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  pid=
}
owner_pid() {
  gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
    --method org.freedesktop.DBus.GetConnectionUnixProcessID org.kromvi.Kromvi 2>/dev/null |
    sed -n 's/^(uint32 \([0-9]*\),)$/\1/p'
}
serving() { [ "$(owner_pid)" = "$pid" ]; }
undo_item() { /usr/bin/python3 "$here/edit_menu_items.py" | sed -n 1p; }
undo_item_is() {
  item_matches() { [ "$(undo_item)" = "$1" ]; }
  wait_for "the Undo item reads '$(undo_item)', not '$1'" item_matches "$1"
}

magnifier() { xdotool search --onlyvisible --name '^Kromvi magnifier$' 2>/dev/null | head -n 1; }
picking() { [ -n "$(magnifier)" ]; }
not_picking() { [ -z "$(magnifier)" ]; }
forget_clipboard() { printf 'before the pick' | xclip -selection clipboard >/dev/null 2>&1 || true; }
# The mark's sample (picSample1 at 10,77, 123 x 45 logical pixels) in the window's client area.
sample_is() { pixel_is $((70 * scale)) $((99 * scale)) "$1"; }
scale=1

pick_by_key() {
  xdotool windowfocus --sync "$window"
  xdotool key --clearmodifiers ctrl+shift+p
  wait_for "Ctrl+Shift+P did not start a pick" picking
}
# The magnifier lies beside the pointer, clear of the pixels read around it (8 each side).
magnifier_clear_of() { # x y
  eval "$(xdotool getwindowgeometry --shell "$(magnifier)")"
  local right=$((X + WIDTH - 1)) bottom=$((Y + HEIGHT - 1))
  if [ $right -ge $(($1 - 8)) ] && [ $X -le $(($1 + 8)) ] &&
    [ $bottom -ge $(($2 - 8)) ] && [ $Y -le $(($2 + 8)) ]; then
    return 1
  fi
}
move_to() { # x y: the pointer there, and the magnifier seen beside it
  xdotool mousemove "$1" "$2"
  wait_for "the magnifier does not stand clear of $1,$2" magnifier_clear_of "$1" "$2"
}

# --- Scale 1 ------------------------------------------------------------------------------------
start_kromvi
wait_for "the first program does not serve the session bus" serving
bound="(['CreateSession', 'ListShortcuts', 'BindShortcuts'],)"
wait_for "the first program did not bind its key: $(portal_calls)" calls_are "$bound"
undo_item_is "Undo|disabled"

# Escape and a right click leave everything as it was: no Undo step, the mark red again.
for end in Escape right; do
  pick_by_key
  move_to $column_x 50
  wait_for "the mark does not follow the pointer" sample_is "$column"
  if [ $end = Escape ]; then xdotool key Escape; else xdotool click 3; fi
  wait_for "$end did not end the pick" not_picking
  wait_for "$end did not put the mark's colour back" sample_is "#FF0000"
  undo_item_is "Undo|disabled"
done
clipboard_is "#FF0000" || fail "a cancelled pick changed the clipboard"
echo "Escape and a right click: nothing changed"

# A move and a click; the screenshot during the pick shows the fixture all around the pointer.
pick_by_key
move_to $field_x 50
import -window root -crop "17x17+$((field_x - 8))+42" -depth 8 txt:- 2>/dev/null |
  grep -v '^#' | grep -vq "$field" && fail "the magnifier covers what is read around the pointer"
forget_clipboard
xdotool click 1
wait_for "the click did not copy $field" clipboard_is "$field"
undo_item_is "Undo Colour Change|enabled"
echo "click: $field picked"

# The arrows land on the one-pixel column: 10 pixels right of it, Shift+Left, Return.
pick_by_key
move_to $((column_x + 10)) 60
xdotool key shift+Left
wait_for "Shift+Left did not steer onto the column" sample_is "$column"
xdotool key Right Left
forget_clipboard
xdotool key Return
wait_for "the steered pick did not copy $column" clipboard_is "$column"
echo "arrows: the column picked"

# The wheel to 5 x 5 over the checkerboard.
pick_by_key
move_to $board_x $board_y
xdotool click 4 click 4
wait_for "the wheel did not take the mean of 5 x 5" sample_is "$board_mean"
forget_clipboard
xdotool click 1
wait_for "the 5 x 5 pick did not copy $board_mean" clipboard_is "$board_mean"
echo "wheel: the 5 x 5 mean $board_mean picked"

# --- kromvi --pick with the program running -----------------------------------------------------
"$kromvi" --pick || fail "kromvi --pick exited with status $?"
wait_for "kromvi --pick did not start a pick in the running program" picking
move_to $column_x 70
forget_clipboard
xdotool click 1
wait_for "the handed pick did not copy $column" clipboard_is "$column"
echo "kromvi --pick: the running program picked"

print_pick() { # format (or ""), then how it ends: click or Escape; sets $printed and $status
  local args=(--pick --print)
  [ -z "$1" ] || args+=(--format "$1")
  "$kromvi" "${args[@]}" >"$work/printed" 2>"$work/print.err" &
  local print_pid=$!
  wait_for "kromvi ${args[*]} did not start a pick" picking
  move_to $column_x 80
  if [ "$2" = click ]; then xdotool click 1; else xdotool key Escape; fi
  status=0
  wait "$print_pid" || status=$?
  printed=$(cat "$work/printed")
}
print_pick "" click
[ "$status" -eq 0 ] || fail "--print exited with status $status: $(cat "$work/print.err")"
[ "$printed" = "$column" ] || fail "--print wrote '$printed', not $column"
[ "$(wc -c <"$work/printed")" -eq 8 ] || fail "--print wrote more than the code and a line end"
print_pick oklch click
[ "$printed" = "oklch(0.7319 0.1858 52.98)" ] || fail "--format oklch wrote '$printed'"
print_pick "" Escape
[ "$status" -eq 2 ] || fail "a cancelled --print exited with status $status, not 2"
[ ! -s "$work/printed" ] || fail "a cancelled --print wrote '$printed'"
echo "--print: $column, the oklch() text, and 2 with nothing for a cancelled pick"

# A pick asked while a message box of the program's is open waits for its close: the box drops
# the mouse events of the windows under it, so a pick above it would follow no move and take no
# click. The running program has the request (two later calls answered) before the box is closed
# by Return, which a pick started at once would take instead, with the colour of the start spot.
xdotool mousemove $field_x 50
xdotool windowfocus --sync "$window"
xdotool key F2
wait_for "F2 did not show the colour's properties" window_shown "Colour Properties"
dbus-monitor --session "type='method_call',interface='org.kromvi.Kromvi1',member='Pick'" \
  >"$work/picks.log" 2>&1 &
monitor=$!
e2e_pids+=("$monitor")
picks_monitored() { grep -q 'NameAcquired' "$work/picks.log"; }
wait_for "dbus-monitor did not start" picks_monitored
"$kromvi" --pick --print >"$work/printed" 2>"$work/print.err" &
print_pid=$!
pick_asked() { grep -q 'member=Pick' "$work/picks.log"; }
wait_for "kromvi --pick --print did not ask the running program" pick_asked
kill "$monitor"
for _ in 1 2; do
  gdbus call --session --dest org.kromvi.Kromvi --object-path /org/kromvi/Kromvi \
    --method org.freedesktop.Application.Open "['file:///tmp/x.txt']" '{}' >/dev/null 2>&1 || true
done
picking && fail "a pick started above the open message box"
xdotool windowfocus --sync "$(find_window "Colour Properties")"
xdotool key Return
wait_for "the pick did not start when the message box closed" picking
move_to $column_x 80
xdotool click 1
status=0
wait "$print_pid" || status=$?
[ "$status" -eq 0 ] || fail "--print after the message box exited with status $status"
[ "$(cat "$work/printed")" = "$column" ] ||
  fail "--print after the message box wrote '$(cat "$work/printed")', not $column"
echo "a pick asked during a message box: it waited for its close, then followed the mouse"

# Activate raises the window: the fixture is moved over the sample, then Activate.
fixture_window=$(xdotool search --name '^Kromvi click pick fixture$' | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool windowmove "$fixture_window" $((X + 10)) $((Y + menubar + 80)) windowraise "$fixture_window"
wait_for "the fixture does not cover the sample" sample_is "$field"
gdbus call --session --dest org.kromvi.Kromvi --object-path /org/kromvi/Kromvi \
  --method org.freedesktop.Application.Activate '{}' >/dev/null
wait_for "Activate did not raise the main window" sample_is "$column"
xdotool windowmove "$fixture_window" 1800 0
wait_for "the fixture did not go back" screen_pixel_is $column_x 50 "$column"
# Open is not for a running Kromvi: each palette file opens in a program of its own.
open_error=$(gdbus call --session --dest org.kromvi.Kromvi --object-path /org/kromvi/Kromvi \
  --method org.freedesktop.Application.Open "['file:///tmp/x.txt']" '{}' 2>&1 || true)
grep -q 'org.freedesktop.DBus.Error.NotSupported' <<<"$open_error" ||
  fail "Open answered '$open_error'"
echo "Activate raised the window; Open is not supported"

# A second program (with a file) starts a window of its own and does not serve the bus.
printf 'x' >"$work/p.txt"
# Its request for the name is seen on the bus: it asks, is refused, and then binds nothing.
dbus-monitor --session "type='method_call',member='RequestName'" >"$work/requests.log" 2>&1 &
monitor=$!
e2e_pids+=("$monitor")
monitoring() { grep -q 'member=RequestName' "$work/requests.log" || grep -q 'NameAcquired' "$work/requests.log"; }
wait_for "dbus-monitor did not start" monitoring
"$kromvi" "$work/p.txt" >"$work/second.log" 2>&1 &
second=$!
e2e_pids+=("$second")
second_shown() { [ "$(xdotool search --onlyvisible --name '^Kromvi - ' 2>/dev/null | wc -l)" -ge 2 ]; }
wait_for "the second program did not show a window of its own" second_shown
second_asked() { grep -A1 'member=RequestName' "$work/requests.log" | grep -q '"org.kromvi.Kromvi"'; }
wait_for "the second program did not ask for the bus name" second_asked
kill "$monitor"
serving || fail "the second program took the bus name"
calls_are "$bound" || fail "the second program asked the portal: $(portal_calls)"
kill "$second"
echo "a second program: a window of its own, the bus and the key left to the first"

# The desktop's key starts a pick.
press_shortcut
wait_for "the desktop's key did not start a pick" picking
xdotool key Escape
wait_for "Escape did not end the pick of the desktop's key" not_picking
echo "the desktop's key: a pick"

# A pick while another program holds a grab tells so and changes nothing.
start_fixture "$work/grab.log" grabbed 0 900 "$field" "$column" '#000000' '#FFFFFF' grab
"$kromvi" --pick || fail "kromvi --pick exited with status $?"
wait_for "the refused grab was not told" window_shown Kromvi
picking && fail "a pick runs without the pointer"
# The grab ends when the X server has closed the fixture's connection, which it does with its
# windows: until they are gone, the message's Return could still go to the grab.
grabber=${fixture_pids[-1]}
kill "$grabber"
wait "$grabber" 2>/dev/null || true
grabber_gone() { ! xdotool search --pid "$grabber" >/dev/null 2>&1; }
wait_for "the grabbing fixture's windows did not go" grabber_gone
xdotool windowfocus --sync "$(find_window Kromvi)"
xdotool key Return
wait_for "the message did not go" eval '! window_shown Kromvi'
sample_is "$column" || fail "the refused pick changed the mark"
echo "a grab held elsewhere: told, nothing changed"
stop_kromvi

# --- Scale 2: the arrows still land on the one-pixel column ------------------------------------
start_kromvi QT_SCALE_FACTOR=2
# Bound once: the next start only asks what is bound.
wait_for "the second start did not look its key up: $(portal_calls)" calls_are \
  "(['CreateSession', 'ListShortcuts', 'BindShortcuts', 'CreateSession', 'ListShortcuts'],)"
scale=2
menubar=$((HEIGHT - 385 * 2))
pick_by_key
move_to $((column_x + 10)) 60
xdotool key shift+Left
forget_clipboard
xdotool key space
wait_for "the steered pick at scale 2 did not copy $column" clipboard_is "$column"
echo "scale 2: the arrows land on the column"
stop_kromvi

# --- kromvi --pick with no program running: a program of its own, which picks -----------------
serving_none() { [ -z "$(owner_pid)" ]; }
wait_for "the bus name outlived its program" serving_none
"$kromvi" --pick >"$work/kromvi.log" 2>&1 &
pid=$!
wait_for "kromvi --pick alone did not start a pick" picking
window_shown "Kromvi - New palette" || fail "kromvi --pick alone has no main window"
move_to $field_x 90
forget_clipboard
xdotool click 1
wait_for "kromvi --pick alone did not copy $field" clipboard_is "$field"
wait_for "the new program does not serve the bus" serving
stop_kromvi
echo PASS
