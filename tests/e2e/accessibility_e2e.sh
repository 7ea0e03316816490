#!/usr/bin/env bash
# What a screen reader sees: the real program on a private session bus with the accessibility bus
# (started by D-Bus activation), its tree read through AT-SPI.
#   accessibility_e2e.sh <path to the kromvi executable>
set -euo pipefail

kromvi=$(realpath "${1:?usage: accessibility_e2e.sh <kromvi executable>}")
here=$(cd "$(dirname "$0")" && pwd)

if [ "${KROMVI_A11Y_INSIDE:-}" != 1 ]; then
  exec env KROMVI_A11Y_INSIDE=1 xvfb-run -a -n "${KROMVI_E2E_SERVER:-99}" \
    -s "-screen 0 1280x800x24" dbus-run-session -- "$0" "$kromvi"
fi

log=$(mktemp)
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$kromvi" >"$log" 2>&1 &
pid=$!
cleanup() {
  kill "$pid" 2>/dev/null || true
  rm -f "$log"
}
trap cleanup EXIT

# The system's Python, where the AT-SPI bindings are installed.
if /usr/bin/python3 "$here/accessible_tree.py"; then
  echo PASS
else
  echo "--- kromvi output ---"
  cat "$log"
  exit 1
fi
