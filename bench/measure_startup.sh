#!/usr/bin/env bash
# Start-up side by side under Xvfb: the time from the start of the program to
# the first paint of its start page, against two yardsticks of the same size,
# in alternating runs; medians.
#   - the least Qt Widgets window, filled with the page's green, no text
#     (bench/MinimalWindow.cpp);
#   - the least Qt Widgets page that draws the start page's texts in the
#     same faces and sizes (bench/MinimalTextPage.cpp).
#   bench/measure_startup.sh [build-dir] [runs] [other-build-dir]
# With another build directory (an older commit built apart), its program
# runs in the same rounds, so that both are measured under the same load.
# Needs Xvfb and a build with QELMORA_BUILD_BENCH (qelmora_first_paint needs
# libX11). SDL_AUDIODRIVER, if set, is passed on to the program.
set -euo pipefail

BUILD=$(cd "${1:-build}" && pwd)
RUNS=${2:-21}
OTHER=""
[ -n "${3:-}" ] && OTHER=$(cd "$3" && pwd)
PROBE=$BUILD/bench/qelmora_first_paint
MINIMAL=$BUILD/bench/qelmora_minimal_window
TEXT=$BUILD/bench/qelmora_minimal_text_page
PROGRAM=$BUILD/qelmora
for file in "$PROBE" "$MINIMAL" "$TEXT" "$PROGRAM" ${OTHER:+"$OTHER/qelmora"}; do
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
results=$(mktemp)
trap 'rm -f "$results"; kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null || true' EXIT
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done
export DISPLAY=$display

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# One round: every program once, in turn. The program runs from its build
# directory, where its data files are.
round() {
  echo "minimal $("$PROBE" "$MINIMAL" 2>/dev/null)" >>"$results"
  echo "text $("$PROBE" "$TEXT" 2>/dev/null)" >>"$results"
  echo "qelmora $(cd "$BUILD" && "$PROBE" "$PROGRAM" 2>/dev/null)" >>"$results"
  if [ -n "$OTHER" ]; then
    echo "other $(cd "$OTHER" && "$PROBE" "$OTHER/qelmora" 2>/dev/null)" >>"$results"
  fi
}
# Warm the page cache first, then alternate so that drift hits all alike.
round
: >"$results"
for _ in $(seq "$RUNS"); do round; done

column_median() { awk -v name="$1" -v column="$2" '$1 == name { print $column }' "$results" | median; }
echo "machine: $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg); $RUNS runs each, alternating; medians in ms from the start of the process"
printf '%-34s %10s %12s\n' "" "mapped" "first paint"
report() {
  printf '%-34s %10.1f %12.1f\n' "$2" "$(column_median "$1" 2)" "$(column_median "$1" 3)"
}
report minimal "least window, no text"
report text "least page with the start texts"
report qelmora "qelmora start page"
[ -n "$OTHER" ] && report other "qelmora start page ($(basename "$(dirname "$OTHER")"))"
minimal=$(column_median minimal 3)
text=$(column_median text 3)
ratios() {
  awk -v a="$(column_median "$1" 3)" -v b="$minimal" -v c="$text" -v name="$2" \
    'BEGIN { printf "%s: %.2fx the least window, %.2fx the least page with text\n", name, a / b, a / c }'
}
ratios qelmora "qelmora"
[ -n "$OTHER" ] && ratios other "other build"
exit 0
