#!/usr/bin/env bash
# The desktop metadata passes its validators, and the Debian package built from this build folder
# holds what a desktop expects, with dependencies and no lintian errors.
#   check_package.sh <build folder> <source folder>
set -euo pipefail
build=$(realpath "${1:?usage: check_package.sh <build folder> <source folder>}")
source=$(realpath "${2:?usage: check_package.sh <build folder> <source folder>}")
app_id=org.kromvi.Kromvi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# No errors, warnings or hints: the validator prints nothing for a clean entry.
out=$(desktop-file-validate "$source/app/$app_id.desktop" 2>&1) || true
[ -z "$out" ] || fail "desktop-file-validate: $out"
# The launchers' action "Pick a Colour From the Screen"; the entry starts the program itself (a
# running one takes the pick over the session bus), never through D-Bus activation.
entry="$source/app/$app_id.desktop"
grep -qx 'Actions=Pick;' "$entry" || fail "the desktop entry has no Pick action"
sed -n '/^\[Desktop Action Pick\]$/,$p' "$entry" | grep -qx 'Exec=kromvi --pick' ||
  fail "the Pick action does not run kromvi --pick"
! grep -q '^DBusActivatable=true' "$entry" || fail "the desktop entry is D-Bus activatable"

appstreamcli validate --no-net "$build/app/$app_id.metainfo.xml" >"$work/appstream.log" 2>&1 ||
  fail "appstreamcli validate: $(cat "$work/appstream.log")"

cpack --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; fail "cpack -G DEB failed"; exit 1; }
deb=$(ls "$work"/package/kromvi_*.deb)
dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|' >"$work/contents"
echo "--- dpkg-deb -c ---"
cat "$work/contents"
for path in \
  /usr/bin/kromvi \
  "/usr/share/applications/$app_id.desktop" \
  "/usr/share/mime/packages/$app_id.xml" \
  "/usr/share/metainfo/$app_id.metainfo.xml" \
  "/usr/share/icons/hicolor/16x16/apps/$app_id.png" \
  "/usr/share/icons/hicolor/32x32/apps/$app_id.png" \
  "/usr/share/icons/hicolor/64x64/apps/$app_id.png" \
  "/usr/share/icons/hicolor/scalable/apps/$app_id.svg" \
  /usr/share/doc/kromvi/copyright \
  /usr/share/doc/kromvi/changelog.gz \
  /usr/share/man/man1/kromvi.1.gz \
  /usr/share/kromvi/kromvi.chm \
  /usr/share/kromvi/registry.ini; do
  grep -qx "$path" "$work/contents" || fail "the package lacks $path"
done
# Nothing under /etc: the registration of the help file is the package's data, which goes with it.
outside() { grep -v -E '^/usr(/|$)' "$work/contents" | grep -v -x '/'; }
if outside | grep -q .; then
  fail "files outside /usr: $(outside)"
fi

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
[[ "$depends" == *libqt6widgets6* ]] || fail "the dependencies do not come from the program's libraries"
[ -n "$(dpkg-deb -f "$deb" Maintainer)" ] || fail "no maintainer"
# Native Wayland needs Qt's Wayland plugin; without it Kromvi runs through XWayland.
recommends=$(dpkg-deb -f "$deb" Recommends)
echo "Recommends: $recommends"
[[ "$recommends" == *qt6-wayland* ]] || fail "the package does not recommend qt6-wayland"

# Every file the package gives the program to read is named in the manual page's FILES.
dpkg-deb -x "$deb" "$work/root"
manual=$(zcat "$work/root/usr/share/man/man1/kromvi.1.gz" | sed -n '/^\.SH FILES/,/^\.SH /p')
for path in $(grep -E '^/(usr/share/kromvi|etc/xdg/kromvi)/.' "$work/contents"); do
  grep -qxF ".I $path" <<<"$manual" || fail "the manual page's FILES does not name $path"
done

# Not a tag at all, including the pedantic ones and the informational ones (-I), such as
# hardening-no-bindnow.
lintian --pedantic -I --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1 || true
echo "--- lintian --pedantic -I ---"
cat "$work/lintian.log"
if grep -q '^[A-Z]: ' "$work/lintian.log"; then
  fail "lintian reports tags"
fi
# The program links only the libraries it uses: each one linked becomes a dependency.
unused=$(ldd -u "$work/root/usr/bin/kromvi" 2>&1) || fail "the program links libraries it never calls: $unused"

[ "$failures" -eq 0 ] && echo PASS
exit "$failures"
