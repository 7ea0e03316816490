#!/usr/bin/env bash
# End-to-end: Help and About in the real program, in a real X server, driven as a person would.
#   help_about_e2e.sh <kromvi executable> <home page address> <feedback address>
# The executable's folder must hold the built kromvi.chm. Runs in an X server of its own
# (xvfb-run -a). Every wait polls with a generous limit; nothing here claims how fast anything is.
set -euo pipefail

kromvi=$(realpath "${1:?usage: help_about_e2e.sh <kromvi executable> <home page> <feedback address>}")
home_page=${2:?home page address}
feedback=${3:?feedback address}
source "$(dirname "$0")/e2e_lib.sh"
e2e_setup help "-screen 0 1280x800x24" "$0" "$kromvi" "$home_page" "$feedback"

window_named() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1; }
shown() { [ -n "$(window_named "$1")" ]; }
gone() { [ -z "$(window_named "$1")" ]; }
clipboard() { xclip -o -selection clipboard 2>/dev/null || true; }
clipboard_has() { clipboard | grep -qF -- "$1"; }

# A stand-in for the desktop's opener: Qt hands web and mail addresses to xdg-open, the first
# program it looks for on PATH, when no desktop session offers another way.
mkdir -p "$work/bin" "$work/no-registration" "$work/config"
cat >"$work/bin/xdg-open" <<STANDIN
#!/bin/sh
printf '%s\n' "\$*" >>"$work/opened.log"
STANDIN
chmod +x "$work/bin/xdg-open"
: >"$work/opened.log"
opened() { grep -qxF -- "$1" "$work/opened.log"; }

# Runs a kromvi executable with no registration of help files but the one in $registration (the
# data folders, where an installed package registers its help file, hold none).
registration="$work/no-registration"
start() {
  env PATH="$work/bin:$PATH" XDG_CONFIG_DIRS="$registration" XDG_CONFIG_HOME="$work/config" \
    XDG_DATA_DIRS="$work/no-registration" QT_QPA_PLATFORM=xcb "$1" >"$work/kromvi.log" 2>&1 &
  pid=$!
  wait_for "the main window did not appear" shown '^Kromvi - New palette$'
  main=$(window_named '^Kromvi - New palette$')
  # The start-up's autocopy comes first; later copies must not race it.
  wait_for "the start-up did not copy #FF0000" clipboard_has "#FF0000"
}
exit_program() {
  menu_command "$main" f e
  expect_exit
}
# The text of the page the help window shows, through the clipboard.
page_text_has() {
  xdotool key --clearmodifiers ctrl+a ctrl+c
  clipboard_has "$1"
}

# --- Help: F1 opens the help file beside the program on its first topic ----------------------
start "$kromvi"
xdotool windowfocus --sync "$main"
xdotool key F1
wait_for "F1 did not show a window titled with the help file's title" shown '^Kromvi Help$'
help=$(window_named '^Kromvi Help$')
xdotool windowfocus --sync "$help"
wait_for "the help window is not on its first topic" page_text_has "Kromvi keeps a palette of six colour marks"
echo "F1: help window on the first topic"

# A click on the page's heading ends the selection there; Tab then goes to the first link after
# it ("The main window"), and Enter follows it.
xdotool mousemove --window "$help" 420 62 click 1
xdotool key Tab Return
wait_for "the link did not move to its page" page_text_has "From top to bottom the main window holds"
echo "link: moved to the main window's page"

# The Back button is the first of the help window's toolbar.
eval "$(xdotool getwindowgeometry --shell "$help")"
xdotool mousemove --window "$help" 30 18 click 1
xdotool windowfocus --sync "$help"
wait_for "Back did not return to the first topic" page_text_has "Kromvi keeps a palette of six colour marks"
echo "Back: returned"

# A second F1 reuses the window.
xdotool windowfocus --sync "$main"
xdotool key F1
sleep 0.5
[ "$(xdotool search --onlyvisible --name '^Kromvi Help$' | wc -l)" -eq 1 ] || fail "a second help window"

# --- About -------------------------------------------------------------------------------------
menu_command "$main" h a
wait_for "About did not open" shown '^About Kromvi$'
about=$(window_named '^About Kromvi$')
eval "$(xdotool getwindowgeometry --shell "$about")"
[ "$WIDTH" -eq 514 ] && [ "$HEIGHT" -eq 388 ] || fail "About is ${WIDTH}x${HEIGHT}, not 514x388"

# The gradient around the white panel, read back from the screen: Color1 (102, 153, 204) at the
# bottom, near white at the top, the panel white.
pixel() { convert "$work/about.png" -format "%[fx:int(255*p{$1,$2}.r)],%[fx:int(255*p{$1,$2}.g)],%[fx:int(255*p{$1,$2}.b)]" info:; }
near() { # r,g,b expected r,g,b: each channel within 2
  local IFS=,
  read -r r g b <<<"$1"
  read -r R G B <<<"$2"
  [ $((r - R)) -le 2 ] && [ $((R - r)) -le 2 ] && [ $((g - G)) -le 2 ] && [ $((G - g)) -le 2 ] &&
    [ $((b - B)) -le 2 ] && [ $((B - b)) -le 2 ]
}
gradient_shown() {
  import -window "$about" "$work/about.png" 2>/dev/null &&
    near "$(pixel 5 387)" 102,153,204 && near "$(pixel 5 0)" 255,255,255 &&
    near "$(pixel 257 200)" 255,255,255 && ! near "$(pixel 5 194)" 255,255,255
}
wait_for "About does not show its gradient" gradient_shown
echo "About: 514x388 with its gradient"

# The links: the panel stands at 55,39; lblLink at 115,137 (175 x 21), lblMailLink at 122,186
# (161 x 21) within it.
xdotool mousemove --window "$about" $((55 + 115 + 87)) $((39 + 137 + 10)) click 1
wait_for "the home page link did not reach the desktop's opener" opened "$home_page"
xdotool mousemove --window "$about" $((55 + 122 + 80)) $((39 + 186 + 10)) click 1
wait_for "the mail link did not reach the desktop's opener" opened "mailto:$feedback"
echo "links: $home_page and mailto:$feedback opened"

# OK at 154,266 (97 x 25) within the panel.
xdotool mousemove --window "$about" $((55 + 154 + 48)) $((39 + 266 + 12)) click 1
wait_for "OK did not close About" gone '^About Kromvi$'
echo "About: OK closed it"
exit_program

# --- A copy of the program without its help file ---------------------------------------------
mkdir -p "$work/bare"
cp "$kromvi" "$work/bare/kromvi"
start "$work/bare/kromvi"
xdotool windowfocus --sync "$main"
xdotool key F1
wait_for "no message for the missing help file" shown '^HTML Help Class$'
box=$(window_named '^HTML Help Class$')
xdotool windowfocus --sync "$box"
xdotool key Return
wait_for "the message did not close" gone '^HTML Help Class$'
shown '^Kromvi Help$' && fail "a help window without a help file"
echo "no help file: the HTML Help Class message"
exit_program

# --- The same copy, with the help file registered where it lies --------------------------------
registration="$work/registration"
mkdir -p "$registration/kromvi"
printf '[Software/Microsoft/Windows/HTML Help]\nkromvi.chm="%s"\n' "$(dirname "$kromvi")" \
  >"$registration/kromvi/registry.ini"
start "$work/bare/kromvi"
xdotool windowfocus --sync "$main"
xdotool key F1
wait_for "the registered help file did not open" shown '^Kromvi Help$'
echo "registered: the help opens from $(dirname "$kromvi")"
exit_program
echo "PASS"
