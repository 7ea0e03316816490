#!/usr/bin/env bash
# End-to-end: a help page that names a FIFO and real pictures outside the help file, shown by the
# real program under strace, which must not name any of them in a file operation.
#   help_outside_e2e.sh <kromvi executable> <help compiler>
# The page names each outside file by absolute path, by file: address and relative to the working
# folder, imports each as a style sheet first and shows it as a picture after (the document keeps
# what it was given for an address, whatever type it was asked for), and at scale 2 too (Qt's own
# picture loader looks for a sharper copy beside a picture). Should the program open the FIFO, it
# waits for ever and the page never shows: the test fails either way.
set -euo pipefail

kromvi=$(realpath "${1:?usage: help_outside_e2e.sh <kromvi executable> <help compiler>}")
chmcmd=${2:?help compiler}
source "$(dirname "$0")/e2e_lib.sh"
e2e_setup help-outside "-screen 0 1280x800x24" "$0" "$kromvi" "$chmcmd"

outside="$work/outside"
source_folder="$work/source"
mkdir -p "$outside" "$source_folder" "$work/help" "$work/registration/kromvi" "$work/config" \
  "$work/data"
mkfifo "$outside/fifo"
convert -size 16x16 xc:red "$outside/picture.png"
convert -size 32x32 xc:red "$outside/picture@2x.png"
printf 'h1 { color: #ff0000 }\n' >"$outside/sheet.css"
convert -size 4x4 xc:blue "$source_folder/inside.png"

addresses=("$outside/fifo" "$outside/picture.png" "$outside/sheet.css" "file://$outside/fifo"
  "file://$outside/picture.png" fifo picture.png sheet.css)
{
  printf '<html><head><title>Outside</title>\n<style>\n'
  for address in "${addresses[@]}"; do printf '@import "%s";\n' "$address"; done
  printf '</style>\n'
  for address in "${addresses[@]}"; do
    printf '<link rel="stylesheet" type="text/css" href="%s">\n' "$address"
  done
  printf '</head><body><h1>Outside pictures</h1>\n'
  for address in "${addresses[@]}"; do printf '<p><img src="%s"></p>\n' "$address"; done
  printf '<table background="%s"><tr><td>cell</td></tr></table>\n' "$outside/picture.png"
  printf '<p><img src="inside.png"> The page is shown.</p>\n</body></html>\n'
} >"$source_folder/kromvi1.htm"
printf '[OPTIONS]\r\nCompiled file=kromvi.chm\r\nDefault topic=kromvi1.htm\r\nTitle=Outside Help\r\n\r\n[FILES]\r\nkromvi1.htm\r\ninside.png\r\n' \
  >"$source_folder/kromvi.hhp"
(cd "$source_folder" && "$chmcmd" kromvi.hhp >"$work/chmcmd.log" 2>&1) || true
if grep -q "Error:" "$work/chmcmd.log" || [ ! -f "$source_folder/kromvi.chm" ]; then
  cat "$work/chmcmd.log" >&2
  fail "the help compiler did not make the page's help file"
fi
mv "$source_folder/kromvi.chm" "$work/help/"
printf '[Software/Microsoft/Windows/HTML Help]\nkromvi.chm="%s"\n' "$work/help" \
  >"$work/registration/kromvi/registry.ini"

window_named() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1; }
shown() { [ -n "$(window_named "$1")" ]; }
clipboard_has() { xclip -o -selection clipboard 2>/dev/null | grep -qF -- "$1"; }
page_text_has() {
  xdotool key --clearmodifiers ctrl+a ctrl+c
  clipboard_has "$1"
}

for scale in 1 2; do
  log="$work/strace-$scale.log"
  # Started in the outside folder, so that the relative names name its files. In the sanitizer
  # build the leak checker cannot run under strace (it stops the program to scan it, which a
  # traced program cannot): it alone is off here; the unit tests of the same pages check leaks.
  (cd "$outside" && exec env ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
    XDG_CONFIG_DIRS="$work/registration" XDG_CONFIG_HOME="$work/config" \
    XDG_DATA_DIRS="$work/data" QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale \
    strace -f -qq -e trace=%file -o "$log" "$kromvi" >"$work/kromvi.log" 2>&1) &
  pid=$!
  wait_for "the main window did not appear at scale $scale" shown '^Kromvi - New palette$'
  main=$(window_named '^Kromvi - New palette$')
  wait_for "the start-up did not copy #FF0000" clipboard_has "#FF0000"
  xdotool windowfocus --sync "$main"
  xdotool key F1
  wait_for "F1 did not show the help window at scale $scale" shown '^Outside Help$'
  help=$(window_named '^Outside Help$')
  xdotool windowfocus --sync "$help"
  wait_for "the page was not shown at scale $scale" page_text_has "The page is shown."
  # Whatever a repaint asks for, too.
  import -window "$help" "$work/help-$scale.png"
  # strace ends with the program, with its status.
  menu_command "$main" f e
  expect_exit
  # Every file operation on an outside file, by any of the names the page gives it.
  touched=$(grep -E "\"($outside/[^\"]*|fifo|picture(@2x)?\.png|sheet\.css)\"" "$log" || true)
  [ -z "$touched" ] || fail "at scale $scale the program named outside files: $touched"
  grep -qF "$work/help/kromvi.chm" "$log" || fail "strace did not see the help file opened"
  echo "scale $scale: the page shown, no outside file named in $(wc -l <"$log") file operations"
done
