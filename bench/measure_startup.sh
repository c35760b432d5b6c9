#!/usr/bin/env bash
# Start-up side by side under Xvfb: the time from the start of the program to
# the first paint of its start page, against a minimal Qt Widgets window of
# the same size (bench/MinimalWindow.cpp), in alternating runs; medians.
#   bench/measure_startup.sh [build-dir] [runs]
# Needs Xvfb and a build with QELMORA_BUILD_BENCH (qelmora_first_paint needs
# libX11). SDL_AUDIODRIVER, if set, is passed on to the program.
set -euo pipefail

BUILD=$(cd "${1:-build}" && pwd)
RUNS=${2:-21}
PROBE=$BUILD/bench/qelmora_first_paint
MINIMAL=$BUILD/bench/qelmora_minimal_window
PROGRAM=$BUILD/qelmora
for file in "$PROBE" "$MINIMAL" "$PROGRAM"; do
  [ -x "$file" ] || { echo "missing $file: build with -DQELMORA_BUILD_BENCH=ON" >&2; exit 1; }
done

display=""
for n in $(seq 70 99); do
  if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=:$n; break; fi
done
[ -n "$display" ] || { echo "no free X display between :70 and :99" >&2; exit 1; }
# A black root: the probe waits for the window to show anything else.
Xvfb "$display" -screen 0 1024x768x24 -br -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null || true' EXIT
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done
export DISPLAY=$display

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

results=$(mktemp)
trap 'rm -f "$results"; kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null || true' EXIT
# Warm the page cache first, then alternate so that drift hits both alike.
"$PROBE" "$MINIMAL" >/dev/null 2>&1 || true
(cd "$BUILD" && "$PROBE" "$PROGRAM" >/dev/null 2>&1) || true
for _ in $(seq "$RUNS"); do
  echo "minimal $("$PROBE" "$MINIMAL" 2>/dev/null)" >>"$results"
  echo "qelmora $(cd "$BUILD" && "$PROBE" "$PROGRAM" 2>/dev/null)" >>"$results"
done

minimal_map=$(awk '$1 == "minimal" { print $2 }' "$results" | median)
minimal_paint=$(awk '$1 == "minimal" { print $3 }' "$results" | median)
program_map=$(awk '$1 == "qelmora" { print $2 }' "$results" | median)
program_paint=$(awk '$1 == "qelmora" { print $3 }' "$results" | median)
echo "machine: $(nproc) cores; $RUNS runs each; medians in ms from the start of the process"
printf '%-26s %10s %12s\n' "" "mapped" "first paint"
printf '%-26s %10.1f %12.1f\n' "minimal Qt window" "$minimal_map" "$minimal_paint"
printf '%-26s %10.1f %12.1f\n' "qelmora start page" "$program_map" "$program_paint"
awk -v a="$program_paint" -v b="$minimal_paint" 'BEGIN { printf "ratio (first paint): %.2fx\n", a / b }'
