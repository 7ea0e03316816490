# Shared by the end-to-end scripts; sourced, never run. After
#   e2e_setup <name> <Xvfb screen options> "$0" "$@"
# the script runs inside an X server of its own (xvfb-run -a), with a scratch folder $work that
# goes at exit, the program started as $pid ended at exit (and any pid in e2e_pids), and these:
#   fail <what>                 says what failed, saves a screenshot, shows the program's output
#                               ($work/kromvi.log) and exits
#   wait_for <what> <command…>  polls the command every 0.02 s for at most $limit seconds
#   clipboard_is <text>         the clipboard (not PRIMARY) holds exactly the text
#   find_window <title>         the shown window with exactly this title ("" when none)
#   window_shown <title>
#   wait_for_new_palette        after the program's start: its main window with a new palette
#                               ($window) and the start-up's copy of mark 1's code
#   menu_command <window> <menu letter> <item letter>
#   expect_exit                 after File > Exit: the program ends with status 0
# A script may define e2e_before_cleanup to end what else it started.
# Every wait polls with a generous limit; nothing here claims how fast anything is.

e2e_setup() {
  e2e_name=$1
  local screen=$2
  shift 2
  if [ "${KROMVI_E2E_INSIDE_XVFB:-}" != 1 ]; then
    # -noreset: Xvfb otherwise resets once its last client has gone, and a program started in
    # that moment (a script's second start, after the first has ended) cannot connect.
    exec env KROMVI_E2E_INSIDE_XVFB=1 xvfb-run -a -n "${KROMVI_E2E_SERVER:-99}" \
      -s "$screen -noreset" "$@"
  fi
  limit=30 # seconds for each wait
  work=$(mktemp -d)
  pid=
  e2e_pids=()
  trap e2e_cleanup EXIT
}

e2e_cleanup() {
  if declare -F e2e_before_cleanup >/dev/null; then
    e2e_before_cleanup || true
  fi
  local p
  for p in $pid "${e2e_pids[@]}"; do
    kill "$p" 2>/dev/null || true
  done
  rm -rf "$work"
}

fail() {
  echo "FAIL: $*" >&2
  local shot="${TMPDIR:-/tmp}/kromvi-$e2e_name-e2e-failure.png"
  import -window root "$work/screen.png" 2>/dev/null && cp "$work/screen.png" "$shot" &&
    echo "screen saved to $shot" >&2
  echo "--- kromvi output ---" >&2
  cat "$work/kromvi.log" >&2 || true
  exit 1
}

wait_for() {
  local what=$1
  shift
  local deadline=$((SECONDS + limit))
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || fail "$what"
    sleep 0.02
  done
}

clipboard_is() {
  [ "$(xclip -o -selection clipboard 2>/dev/null)" = "$1" ]
}

find_window() {
  xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1
}
window_shown() { [ -n "$(find_window "$1")" ]; }

wait_for_new_palette() {
  wait_for "the main window did not appear" window_shown "Kromvi - New palette"
  window=$(find_window "Kromvi - New palette")
  wait_for "the start-up did not copy #FF0000" clipboard_is "#FF0000"
}

# The main window $window's client area, under its menu bar: after `client_area`, $menubar is the
# menu bar's height; `click X Y` clicks and `pixel X Y` reads the colour (#RRGGBB) at a point of
# the client area; `pixel_is X Y COLOUR` tells whether the point shows that colour.
client_area() {
  eval "$(xdotool getwindowgeometry --shell "$window")"
  menubar=$((HEIGHT - 385))
}
click() {
  xdotool mousemove --window "$window" "$1" $(($2 + menubar)) click 1
}
pixel() {
  eval "$(xdotool getwindowgeometry --shell "$window")"
  import -window root -crop "1x1+$((X + $1))+$((Y + menubar + $2))" -depth 8 txt:- 2>/dev/null |
    grep -o '#[0-9A-F]\{6\}' | head -n 1
}
pixel_is() { [ "$(pixel "$1" "$2")" = "$3" ]; }

# Types red, green and blue into the typed value boxes and clicks Set. The boxes stand in
# picSmallFrame at 10,151: txtSetRed at 456,12, txtSetGreen at 493,12, txtSetBlue at 530,12
# (33 x 20 each), cmdSetColor at 572,9 (39 x 25). A click places the caret, so the first box is
# emptied with Ctrl+A; Tab selects the next box's whole value. Needs the script's
# `click x y` (in the main window's client area) and $window.
set_typed_values() {
  xdotool windowfocus --sync "$window"
  click $((10 + 456 + 16)) $((151 + 12 + 10))
  xdotool key --clearmodifiers ctrl+a
  xdotool type --delay 20 "$1"
  xdotool key Tab
  xdotool type --delay 20 "$2"
  xdotool key Tab
  xdotool type --delay 20 "$3"
  click $((10 + 572 + 19)) $((151 + 9 + 12))
}

# menu_command <window> <menu letter> <item letter>: Alt+letter opens the menu, and the item's
# letter is pressed only once the menu is seen open (a key sent before would go to the window).
menu_command() {
  visible_windows() { xdotool search --onlyvisible --class kromvi 2>/dev/null | wc -l; }
  local before
  before=$(visible_windows)
  menu_open() { [ "$(visible_windows)" -gt "$before" ]; }
  xdotool windowfocus --sync "$1"
  xdotool key --clearmodifiers "alt+$2"
  wait_for "Alt+$2 did not open its menu" menu_open
  xdotool key "$3"
}

# After File > Exit: the program ($pid) must end, with status 0.
expect_exit() {
  ended() { ! kill -0 "$pid" 2>/dev/null; }
  wait_for "the program did not end after Exit" ended
  local status=0
  wait "$pid" || status=$?
  pid=
  [ "$status" -eq 0 ] || fail "kromvi exited with status $status"
}

# File > Exit on a changed palette, No to the question whether to save.
exit_without_saving() {
  menu_command "$1" f e
  wait_for "closing a changed palette did not ask" window_shown Kromvi
  xdotool windowfocus --sync "$(find_window Kromvi)"
  xdotool key n
  expect_exit
}
