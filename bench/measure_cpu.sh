#!/usr/bin/env bash
# The CPU time the real program takes during one whole run of the animation
# (31 s, 155 ticks) under Xvfb, from /proc/<pid>/stat (utime + stime, all
# threads), with the X server's own time beside it.
#   bench/measure_cpu.sh [build-dir]
# Needs Xvfb and xdotool. SDL_AUDIODRIVER, if set, is passed on to the
# program (dummy makes SDL mix the sound as it would for a sound card).
set -euo pipefail

BUILD=$(cd "${1:-build}" && pwd)
RUN_SECONDS=31
PROGRAM=$BUILD/qelmora
[ -x "$PROGRAM" ] || { echo "missing $PROGRAM" >&2; exit 1; }
command -v xdotool >/dev/null || { echo "needs xdotool (apt-get install xdotool)" >&2; exit 1; }

display=""
for n in $(seq 70 99); do
  if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=:$n; break; fi
done
[ -n "$display" ] || { echo "no free X display between :70 and :99" >&2; exit 1; }
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
program=""
cleanup() {
  if [ -n "$program" ]; then
    kill "$program" 2>/dev/null || true
    sleep 0.5
    kill -9 "$program" 2>/dev/null || true
  fi
  kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done
export DISPLAY=$display

# utime + stime of a process, in clock ticks.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
ticks_per_second=$(getconf CLK_TCK)

(cd "$BUILD" && exec "$PROGRAM" >/dev/null 2>&1) &
program=$!
start_page=$(xdotool search --sync --onlyvisible --pid "$program" | head -1)
eval "$(xdotool getwindowgeometry --shell "$start_page")"
# The menu entry "动画演示" and, on the animation page, the play button, at
# the middle of their designed places inside the one-pixel border.
xdotool mousemove $((X + 1 + 64)) $((Y + 1 + 73)) sleep 0.2 click 1
play_page=""
for _ in $(seq 100); do
  play_page=$(xdotool search --onlyvisible --pid "$program" 2>/dev/null | grep -vx "$start_page" | head -1 || true)
  [ -n "$play_page" ] && break
  sleep 0.1
done
[ -n "$play_page" ] || { echo "the animation page did not open" >&2; exit 1; }
eval "$(xdotool getwindowgeometry --shell "$play_page")"
xdotool mousemove $((X + 1 + 47)) $((Y + 1 + 39)) sleep 0.3 click 1

program_before=$(cpu_ticks "$program")
xvfb_before=$(cpu_ticks "$xvfb")
sleep "$RUN_SECONDS"
program_after=$(cpu_ticks "$program")
xvfb_after=$(cpu_ticks "$xvfb")

# The run's first sky band is pure blue: the frames were drawn.
sky=$(import -window root -depth 8 -crop "1x1+$((X + 1 + 300))+$((Y + 1 + 1))" txt:- 2>/dev/null | grep -o '#[0-9A-Fa-f]\{6\}' | head -1 || true)

awk -v p=$((program_after - program_before)) -v x=$((xvfb_after - xvfb_before)) \
    -v hz="$ticks_per_second" -v s="$RUN_SECONDS" -v cores="$(nproc)" -v sky="$sky" 'BEGIN {
  printf "machine: %d cores; one run of the animation, %d s\n", cores, s
  printf "qelmora: %6.0f ms CPU  = %.2f%% of one core\n", p * 1000 / hz, p * 100 / hz / s
  printf "Xvfb:    %6.0f ms CPU  = %.2f%% of one core\n", x * 1000 / hz, x * 100 / hz / s
  printf "first sky band at the end: %s (the scene was drawn if #0000FF)\n", sky == "" ? "unknown" : sky
}'
