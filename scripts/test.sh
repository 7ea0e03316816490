#!/usr/bin/env bash
# Sets up, builds and runs every test (unit, widget and end-to-end): scripts/test.sh [build-dir] [cmake args...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$root/build"}
shift || true
"$root/scripts/setup.sh"
"$root/scripts/build.sh" "$build" "$@"
cd "$build"
# Twice as many tests as processors: most of them wait on an X server, a timer or the clipboard.
ctest --output-on-failure -j "$(($(nproc) * 2))" --timeout 300
