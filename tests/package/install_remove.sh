#!/usr/bin/env bash
# The Debian package installed and removed (not purged) in a scratch root, never under / (this
# test runs beside the others, and a registration left under /etc or /usr would redirect their
# F1): the package's registration of its help file is one of its data files and goes with it;
# while it is there a tree build's F1 follows it, and once the package is removed the tree build's
# F1 shows the help file beside it.
#   install_remove.sh <build folder>
set -euo pipefail
build=$(realpath "${1:?usage: install_remove.sh <build folder>}")
source "$(dirname "$0")/../e2e/e2e_lib.sh"
e2e_setup package-install-remove "-screen 0 1280x800x24" "$0" "$build"

root="$work/root"
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates" "$work/config" "$work/package"
: >"$root/var/lib/dpkg/status"
dpkg_in_root() {
  # The scratch root holds none of the package's dependencies; the package has no scripts.
  dpkg --root="$root" --log=/dev/null --force-depends "$@" >>"$work/dpkg.log" 2>&1 ||
    { cat "$work/dpkg.log" >&2; fail "dpkg $*"; }
}
cpack --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack -G DEB failed"; }
deb=$(ls "$work"/package/kromvi_*.deb)

window_named() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1; }
shown() { [ -n "$(window_named "$1")" ]; }
# The tree build with the scratch root's configuration and data folders in the place of the
# system's.
start_tree_build() {
  env XDG_CONFIG_DIRS="$root/etc/xdg" XDG_DATA_DIRS="$root/usr/local/share:$root/usr/share" \
    XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=xcb "$build/app/kromvi" >"$work/kromvi.log" 2>&1 &
  pid=$!
  wait_for "the tree build's main window did not appear" shown '^Kromvi - New palette$'
  main=$(window_named '^Kromvi - New palette$')
  xdotool windowfocus --sync "$main"
  xdotool key F1
}
exit_program() {
  menu_command "$main" f e
  expect_exit
}

dpkg_in_root -i "$deb"
registration="$root/usr/share/kromvi/registry.ini"
[ -f "$registration" ] || fail "the installed package holds no $registration"
grep -qxF 'kromvi.chm="/usr/share/kromvi"' "$registration" ||
  fail "the registration does not name /usr/share/kromvi: $(cat "$registration")"
[ ! -e "$root/etc/xdg/kromvi" ] || fail "the package installed under /etc/xdg/kromvi"
echo "installed: $registration"

# Installed, the registration names /usr/share/kromvi of this machine, where no package put the
# help file: F1 says so twice (the registration's check and the final one), and opens nothing.
if [ ! -e /usr/share/kromvi/kromvi.chm ]; then
  start_tree_build
  message=
  for time in first second; do
    # Each message is a window of its own: the second comes as the first goes.
    new_message() { [ -n "$(window_named '^HTML Help Class$')" ] &&
      [ "$(window_named '^HTML Help Class$')" != "$message" ]; }
    wait_for "F1 did not report the registered file missing ($time)" new_message
    message=$(window_named '^HTML Help Class$')
    xdotool windowfocus --sync "$message"
    xdotool key Return
  done
  gone() { ! shown '^HTML Help Class$'; }
  wait_for "the second message did not close" gone
  ! shown '^Kromvi Help$' || fail "F1 showed a help window for a missing registered file"
  exit_program
  echo "installed: F1 follows the package's registration"
fi

dpkg_in_root -r kromvi
[ ! -e "$registration" ] || fail "the removed package left $registration"
left=$(find "$root" -path "$root/var" -prune -o -print | grep -i kromvi || true)
[ -z "$left" ] || fail "the removed package left: $left"
echo "removed: nothing of the package is left outside dpkg's own records"

start_tree_build
wait_for "F1 did not show the tree build's own help after the removal" shown '^Kromvi Help$'
! shown '^HTML Help Class$' || fail "F1 reported a missing file after the removal"
exit_program
echo "removed: F1 shows the tree build's own help"
