#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs them from their committed seeds:
#   scripts/fuzz.sh [--build DIR] [TARGET] [SECONDS]
# Without TARGET every target runs, as many at a time as there are processors (FUZZ_JOBS sets
# another number), each for SECONDS (default 60). DIR defaults to build-fuzz; it is configured as
# the instrumented build of scripts/sanitizer_options.sh, so its tests can be built and run there
# too. Exits non-zero when a target finds a crash, a hang, a leak or undefined behaviour; the
# input that did it is left in DIR/fuzz/TARGET/artifacts/.
#
# The targets are found, not listed: every tests/**/fuzz_NAME.cpp is one, built as the CMake
# target fuzz_NAME (kromvi_add_fuzzer in tests/CMakeLists.txt), seeded from fuzz_NAME.corpus/
# and given fuzz_NAME.dict when there is one, both beside the source.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-fuzz"
if [ "${1:-}" = "--build" ]; then
  build=${2:?"--build needs a folder"}
  shift 2
fi
target=""
if [ $# -gt 0 ] && ! [[ $1 =~ ^[0-9]+$ ]]; then
  target=$1
  shift
fi
seconds=${1:-60}

declare -A sources
while IFS= read -r source; do
  sources[$(basename "$source" .cpp)]=$source
done < <(find "$root/tests" -name 'fuzz_*.cpp' | sort)
if [ -n "$target" ]; then
  if [ -z "${sources[$target]:-}" ]; then
    echo "No fuzz target $target; there are: ${!sources[*]}" >&2
    exit 2
  fi
  targets=("$target")
else
  mapfile -t targets < <(printf '%s\n' "${!sources[@]}" | sort)
fi

"$root/scripts/setup.sh"
source "$root/scripts/sanitizer_options.sh"
generator=()
[ -f "$build/CMakeCache.txt" ] || generator=(-G Ninja)
cmake -S "$root" -B "$build" "${generator[@]}" "${sanitizer_options[@]}"
cmake --build "$build" -j "$(nproc)" --target "${targets[@]}"

fuzz() { # target
  local name=$1
  local source=${sources[$name]}
  local seeds="${source%.cpp}.corpus"
  local dict="${source%.cpp}.dict"
  local binary
  binary=$(find "$build/tests" -type f -name "$name" -perm -u+x | head -n 1)
  local work="$build/fuzz/$name"
  mkdir -p "$work/corpus" "$work/artifacts"
  local options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048
                 -artifact_prefix="$work/artifacts/" -print_final_stats=1)
  [ -f "$dict" ] && options+=(-dict="$dict")
  # New inputs go to the first folder, so the committed seeds stay as they are.
  local status=0
  LSAN_OPTIONS="suppressions=$root/tests/lsan.supp" \
  UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
    "$binary" "$work/corpus" "$seeds" "${options[@]}" >"$work/log" 2>&1 || status=$?
  echo "$status" >"$work/status"
}

echo "=== Fuzzing ${targets[*]} for $seconds s each ==="
for name in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "${FUZZ_JOBS:-$(nproc)}" ]; do
    wait -n || true
  done
  fuzz "$name" &
done
wait

failed=()
summary=()
for name in "${targets[@]}"; do
  work="$build/fuzz/$name"
  status=$(cat "$work/status")
  # A clean run's log is mostly its progress lines; a fault's log is wanted whole.
  echo "=== $name: $work/log ==="
  if [ "$status" -eq 0 ]; then tail -n 12 "$work/log"; else cat "$work/log"; fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/log" | tail -n 1)
  summary+=("$name: ${runs:-?} executions, status $status")
  [ "$status" -eq 0 ] || failed+=("$name")
done
printf '%s\n' "=== Fuzz summary ===" "${summary[@]}"
if [ ${#failed[@]} -gt 0 ]; then
  echo "Faults found by: ${failed[*]} (inputs in $build/fuzz/<target>/artifacts/)" >&2
  exit 1
fi
