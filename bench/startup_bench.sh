#!/usr/bin/env bash
# Starts the program under Xvfb and prints its start-up figures:
#   splash: time from the process start until the splash window is mapped
#   first window: time from the process start until the splash is gone and the first window is up
#   idle RSS, idle CPU over 3 s, and whether any OpenGL library is loaded.
# Usage: bench/startup_bench.sh [build-dir]   (runs a first start, then a second one)
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
display=:${QUINDLE_BENCH_DISPLAY:-93}
tmp=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$tmp"' EXIT
Xvfb "$display" -screen 0 1600x1000x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.05; done
# A 120 dpi screen, so that the low-resolution warning does not stand between the splash and the first window.
export QT_FONT_DPI=120
export XDG_DATA_HOME="$tmp/xdg" XDG_RUNTIME_DIR="$tmp/run"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

now_ms() { date +%s%3N; }

run_once() {
  local label=$1
  cd "$build/program"
  local events="$tmp/events.$label"
  (xev -root -event substructure 2>/dev/null | while IFS= read -r line; do
     case "$line" in MapNotify*|UnmapNotify*) echo "$(now_ms) ${line%% *}" ;; esac
   done) > "$events" &
  local watcher=$!
  sleep 0.3
  local t0; t0=$(now_ms)
  "$build/quindle" >/dev/null 2>&1 &
  local pid=$!
  sleep 4
  # The main window maps first, then the splash; the splash's unmap is followed by the first window.
  local splash_ms first_ms
  splash_ms=$(awk -v t0="$t0" '$2=="MapNotify"{n++; if(n==2){print $1-t0; exit}}' "$events")
  first_ms=$(awk -v t0="$t0" '$2=="UnmapNotify"{u=1} u && $2=="MapNotify"{print $1-t0; exit}' "$events")
  local rss_kb; rss_kb=$(awk '/VmRSS/ {print $2}' /proc/$pid/status)
  local c0; c0=$(awk '{print $14 + $15}' /proc/$pid/stat)
  local w0; w0=$(awk '/^voluntary_ctxt_switches/ {print $2}' /proc/$pid/status)
  sleep 3
  local c1; c1=$(awk '{print $14 + $15}' /proc/$pid/stat)
  local w1; w1=$(awk '/^voluntary_ctxt_switches/ {print $2}' /proc/$pid/status)
  local hz; hz=$(getconf CLK_TCK)
  # Qt Gui itself links the GL dispatch libraries; what counts is a GL integration or driver being loaded.
  local gl; gl=$(grep -E 'glx-integration|egl-integration|_dri\.so|libgallium|libGLX_mesa|swrast' /proc/$pid/maps | wc -l || true)
  kill $pid $watcher 2>/dev/null; wait $pid 2>/dev/null || true
  pkill -P $watcher 2>/dev/null || true
  printf '%-12s splash up %4s ms after start   first window %4s ms after the splash   idle RSS %5.1f MiB   idle CPU %4.2f %% (%s wake-ups/s)   GL driver maps %s\n' \
    "$label" "$splash_ms" "$(( first_ms - splash_ms ))" "$(echo "$rss_kb/1024" | bc -l)" \
    "$(echo "($c1-$c0)*100/$hz/3" | bc -l)" "$(( (w1 - w0) / 3 ))" "$gl"
}

run_once "first start"
run_once "second start"
