#!/usr/bin/env bash
# Builds the palette reader's libFuzzer target with clang and runs it from the committed corpus:
#   scripts/fuzz.sh [build-dir] [seconds]        (defaults: build-fuzz, 60)
# Exits non-zero when the fuzzer finds a crash, a hang, a leak or undefined behaviour; the input
# that did it is left in <build-dir>/fuzz-palette/artifacts/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$root/build-fuzz"}
seconds=${2:-60}

"$root/scripts/setup.sh"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer" \
  -DKROMVI_FUZZ=ON -DKROMVI_BENCH=OFF
cmake --build "$build" -j "$(nproc)" --target fuzz_palette_reader

data="$root/tests/palette_file"
work="$build/fuzz-palette"
mkdir -p "$work/corpus" "$work/artifacts"
# New inputs go to the first folder, so the committed seeds stay as they are.
LSAN_OPTIONS="suppressions=$root/tests/lsan.supp" \
UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
  "$build/tests/palette_file/fuzz_palette_reader" "$work/corpus" "$data/corpus" "$data/data" \
  -dict="$data/palette.dict" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
  -artifact_prefix="$work/artifacts/" -print_final_stats=1
