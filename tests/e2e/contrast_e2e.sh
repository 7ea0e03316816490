#!/usr/bin/env bash
# The contrast window through real input, read as a screen reader reads it (AT-SPI on a private
# session bus): F6 opens it; typed values and Set, a typed name and another mark selected each
# reach the rows' accessible names; a second F6 opens no second window; Escape closes it.
#   contrast_e2e.sh <path to the kromvi executable>
set -euo pipefail

kromvi=$(realpath "${1:?usage: contrast_e2e.sh <kromvi executable>}")
here=$(cd "$(dirname "$0")" && pwd)
source "$here/e2e_lib.sh"
e2e_setup contrast "-screen 0 1280x800x24" dbus-run-session -- "$0" "$kromvi"

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$kromvi" >"$work/kromvi.log" 2>&1 &
pid=$!

wait_for "the main window did not appear" window_shown "Kromvi - New palette"
window=$(find_window "Kromvi - New palette")
client_area

# What a screen reader finds in the contrast window, through the system's Python with its AT-SPI
# bindings. Read whole before the search: a search that stops at the first match would end the
# reader with a broken pipe.
reads() {
  local names
  names=$(/usr/bin/python3 "$here/accessible_tree.py" --names "Kromvi - Contrast" 2>/dev/null) ||
    return 1
  grep -qxF -- "$1" <<<"$names"
}
expect_read() {
  wait_for "the contrast window does not read \"$1\"" reads "$1"
  echo "reads: $1"
}

xdotool windowfocus --sync "$window"
xdotool key F6
wait_for "F6 did not open the contrast window" window_shown "Kromvi - Contrast"
contrast=$(find_window "Kromvi - Contrast")
# No window manager places it: out from over the main window, whose controls are clicked next.
xdotool windowmove --sync "$contrast" 0 450
expect_read "Mark 1, #FF0000"
expect_read "Mark 4, #00FFFF: 3.18 to 1. AA fail, AAA fail, AA Large pass, AAA Large fail, Graphics pass."

set_typed_values 51 102 204
expect_read "Mark 1, #3366CC"
expect_read "White, #FFFFFF: 5.36 to 1. AA pass, AAA fail, AA Large pass, AAA Large pass, Graphics pass."

# txtName1 stands at 13,33 (119 x 19); a click selects the whole name.
click $((13 + 60)) $((33 + 9))
xdotool type --delay 20 "Sky"
expect_read "Mark 1: Sky, #3366CC"

# optColor4 stands at 65 + 122 * 3 (give or take a pixel), 55 (18 x 22).
click $(((975 + 1830 * 3) / 15 + 9)) $((55 + 11))
expect_read "Mark 4, #00FFFF"
expect_read "Sky, #3366CC: 4.27 to 1. AA fail, AAA fail, AA Large pass, AAA Large fail, Graphics pass."

# F6 again brings up the window that is open.
xdotool windowfocus --sync "$window"
xdotool key F6
sleep 1
shown=$(xdotool search --onlyvisible --name '^Kromvi - Contrast$' 2>/dev/null)
[ "$shown" = "$contrast" ] || fail "after a second F6 the contrast windows are: $shown"
echo "a second F6: still one contrast window"

xdotool windowfocus --sync "$contrast"
xdotool key Escape
wait_for "Escape did not close the contrast window" eval '! window_shown "Kromvi - Contrast"'
echo "Escape closed the contrast window"

exit_without_saving "$window"
echo PASS
