#!/usr/bin/env bash
# The CPU time the real program takes during one whole run of the animation
# (31 s, 155 ticks) under Xvfb, from /proc/<pid>/task/*/schedstat (the time
# on a CPU of every thread, in nanoseconds, where utime and stime count in
# 10 ms ticks), with the X server's own time beside it, and the program's
# peak memory (VmHWM) at the end of the run.
#   bench/measure_cpu.sh [build-dir] [other-build-dir]
# With another build directory (an older commit built apart), both programs
# run at the same time, each on an X server of its own, so that both are
# measured under the same load.
# Needs Xvfb and xdotool. SDL_AUDIODRIVER, if set, is passed on to the
# program (dummy makes SDL mix the sound as it would for a sound card).
set -euo pipefail

RUN_SECONDS=31
BUILDS=("$(cd "${1:-build}" && pwd)")
[ -n "${2:-}" ] && BUILDS+=("$(cd "$2" && pwd)")
for build in "${BUILDS[@]}"; do
  [ -x "$build/qelmora" ] || { echo "missing $build/qelmora" >&2; exit 1; }
done
command -v xdotool >/dev/null || { echo "needs xdotool (apt-get install xdotool)" >&2; exit 1; }

servers=()
programs=()
cleanup() {
  for program in "${programs[@]}"; do kill "$program" 2>/dev/null || true; done
  sleep 0.5
  for program in "${programs[@]}"; do kill -9 "$program" 2>/dev/null || true; done
  for server in "${servers[@]}"; do kill "$server" 2>/dev/null || true; done
}
trap cleanup EXIT

free_display() {
  for n in $(seq 70 99); do
    if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then echo ":$n"; return; fi
  done
  echo "no free X display between :70 and :99" >&2
  exit 1
}

# The time on a CPU of a process's threads, in ns; its peak resident memory
# in kB. A thread that ends within the run takes its time with it: the
# program's threads all live through the run.
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ sum += $1 } END { printf "%d\n", sum }'; }
peak_kb() { awk '$1 == "VmHWM:" { print $2 }' "/proc/$1/status"; }

displays=()
for build in "${BUILDS[@]}"; do
  display=$(free_display)
  Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
  servers+=($!)
  displays+=("$display")
  for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done
done

# Opens the animation page and clicks play: the menu entry "动画演示" and
# the play button, at the middle of their designed places inside the
# one-pixel border. Prints the program's pid and the page's left and top.
start_run() {
  local build=$1 display=$2 program start_page play_page
  (cd "$build" && DISPLAY=$display exec "$build/qelmora" >/dev/null 2>&1) &
  program=$!
  start_page=$(DISPLAY=$display xdotool search --sync --onlyvisible --pid "$program" | head -1)
  eval "$(DISPLAY=$display xdotool getwindowgeometry --shell "$start_page")"
  DISPLAY=$display xdotool mousemove $((X + 1 + 64)) $((Y + 1 + 73)) sleep 0.2 click 1
  play_page=""
  for _ in $(seq 100); do
    play_page=$(DISPLAY=$display xdotool search --onlyvisible --pid "$program" 2>/dev/null | grep -vx "$start_page" | head -1 || true)
    [ -n "$play_page" ] && break
    sleep 0.1
  done
  [ -n "$play_page" ] || { echo "the animation page did not open" >&2; exit 1; }
  eval "$(DISPLAY=$display xdotool getwindowgeometry --shell "$play_page")"
  DISPLAY=$display xdotool mousemove $((X + 1 + 47)) $((Y + 1 + 39)) sleep 0.3 click 1
  echo "$program $X $Y"
}

lefts=()
tops=()
for i in "${!BUILDS[@]}"; do
  read -r program left top < <(start_run "${BUILDS[$i]}" "${displays[$i]}") || true
  [ -n "${program:-}" ] || { echo "the run did not start for ${BUILDS[$i]}" >&2; exit 1; }
  programs+=("$program")
  lefts+=("$left")
  tops+=("$top")
done

program_before=()
xvfb_before=()
for i in "${!BUILDS[@]}"; do
  program_before+=("$(cpu_ns "${programs[$i]}")")
  xvfb_before+=("$(cpu_ns "${servers[$i]}")")
done
sleep "$RUN_SECONDS"

echo "machine: $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg); one run of the animation, $RUN_SECONDS s"
for i in "${!BUILDS[@]}"; do
  program=${programs[$i]}
  program_ns=$(( $(cpu_ns "$program") - program_before[i] ))
  xvfb_ns=$(( $(cpu_ns "${servers[$i]}") - xvfb_before[i] ))
  peak=$(peak_kb "$program")
  # The run's first sky band is pure blue: the frames were drawn.
  sky=$(DISPLAY=${displays[$i]} import -window root -depth 8 -crop "1x1+$((lefts[i] + 1 + 300))+$((tops[i] + 1 + 1))" txt:- 2>/dev/null \
          | grep -o '#[0-9A-Fa-f]\{6\}' | head -1 || true)
  awk -v name="${BUILDS[$i]}" -v p="$program_ns" -v x="$xvfb_ns" \
      -v s="$RUN_SECONDS" -v peak="$peak" -v sky="$sky" 'BEGIN {
    printf "%s\n", name
    printf "  qelmora: %6.1f ms CPU  = %.3f%% of one core; peak memory (VmHWM) %.1f MB\n", p / 1e6, p / 1e7 / s, peak / 1024
    printf "  Xvfb:    %6.1f ms CPU  = %.3f%% of one core\n", x / 1e6, x / 1e7 / s
    printf "  first sky band at the end: %s (the scene was drawn if #0000FF)\n", sky == "" ? "unknown" : sky
  }'
done
