#!/usr/bin/env bash
# Benchmark of `kromvi --pick`, in an X server and on a session bus of its own:
#   bench_pick_handover.sh <kromvi executable> [runs] [an earlier build's kromvi]
# Prints the median over the runs (in milliseconds) of:
#   handover      the hand-over process alone, from its start to its exit, with Kromvi running
#   ready_running from `kromvi --pick` with Kromvi running to the pick being ready (the magnifier
#                 mapped, which happens with the grab)
#   ready_alone   from `kromvi --pick` without a running Kromvi to the pick being ready
#   start_bus     a plain `kromvi` to its main window, on a session bus (it claims the bus name)
#   start_nobus   the same without a session bus: the start-up as it was before the bus
#   start_before  with a third argument: that program's plain start, on the same bus
# and start_bus / start_nobus (and / start_before). The waits poll the X server (a few milliseconds each), so the two
# "ready" figures include up to one poll.
set -euo pipefail
kromvi=$(realpath "${1:?usage: bench_pick_handover.sh <kromvi> [runs] [earlier kromvi]}")
runs=${2:-15}
before=${3:+$(realpath "$3")}
if [ "${KROMVI_BENCH_INSIDE:-}" != 1 ]; then
  exec env KROMVI_BENCH_INSIDE=1 xvfb-run -a -s "-screen 0 1600x1000x24 -noreset" \
    dbus-run-session -- "$0" "$kromvi" "$runs" ${before:+"$before"}
fi
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY XDG_SESSION_TYPE QT_SCALE_FACTOR
now() { date +%s%N; }
ms() { echo $((($2 - $1) / 1000000)); }
shown() { [ -n "$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)" ]; }
wait_shown() { until shown "$1"; do sleep 0.002; done; }
wait_gone() { while shown "$1"; do sleep 0.002; done; }
median() { sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }
main='^Kromvi - New palette$'
magnifier='^Kromvi magnifier$'

declare -A results
names=(handover ready_running ready_alone start_bus start_nobus ${before:+start_before})
for name in "${names[@]}"; do : >"/tmp/bench_$$_$name"; done
for ((i = 0; i < runs; i++)); do
  # Plain starts, with and without the bus, one after the other.
  t0=$(now); "$kromvi" >/dev/null 2>&1 & pid=$!; wait_shown "$main"; t1=$(now)
  ms "$t0" "$t1" >>"/tmp/bench_$$_start_bus"
  # Running: the hand-over and the pick.
  t0=$(now); "$kromvi" --pick; t1=$(now); wait_shown "$magnifier"; t2=$(now)
  ms "$t0" "$t1" >>"/tmp/bench_$$_handover"
  ms "$t0" "$t2" >>"/tmp/bench_$$_ready_running"
  xdotool key Escape; wait_gone "$magnifier"
  kill "$pid"; wait "$pid" 2>/dev/null || true
  while gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
    --method org.freedesktop.DBus.NameHasOwner org.kromvi.Kromvi 2>/dev/null | grep -q true; do
    sleep 0.01
  done
  t0=$(now); env -u DBUS_SESSION_BUS_ADDRESS "$kromvi" >/dev/null 2>&1 & pid=$!
  wait_shown "$main"; t1=$(now)
  ms "$t0" "$t1" >>"/tmp/bench_$$_start_nobus"
  kill "$pid"; wait "$pid" 2>/dev/null || true
  if [ -n "$before" ]; then
    t0=$(now); "$before" >/dev/null 2>&1 & pid=$!; wait_shown "$main"; t1=$(now)
    ms "$t0" "$t1" >>"/tmp/bench_$$_start_before"
    kill "$pid"; wait "$pid" 2>/dev/null || true
  fi
  # Alone: a program of its own.
  t0=$(now); "$kromvi" --pick >/dev/null 2>&1 & pid=$!; wait_shown "$magnifier"; t1=$(now)
  ms "$t0" "$t1" >>"/tmp/bench_$$_ready_alone"
  xdotool key Escape; wait_gone "$magnifier"
  kill "$pid"; wait "$pid" 2>/dev/null || true
  while gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
    --method org.freedesktop.DBus.NameHasOwner org.kromvi.Kromvi 2>/dev/null | grep -q true; do
    sleep 0.01
  done
done
for name in "${names[@]}"; do
  results[$name]=$(median <"/tmp/bench_$$_$name")
  printf '%-14s %5s ms (median of %d)\n' "$name" "${results[$name]}" "$runs"
  rm -f "/tmp/bench_$$_$name"
done
awk -v a="${results[start_bus]}" -v b="${results[start_nobus]}" \
  'BEGIN {printf "start_bus / start_nobus = %.2f\n", a / b}'
if [ -n "$before" ]; then
  awk -v a="${results[start_bus]}" -v b="${results[start_before]}" \
    'BEGIN {printf "start_bus / start_before = %.2f\n", a / b}'
fi
