#!/usr/bin/env bash
# Runs every fuzz target (tests/fuzz, built into build-asan/fuzz by scripts/sanitize.sh)
# for SECONDS each, on a copy of its seed corpus in a temporary folder; fails on the
# first crash, leak, timeout or sanitizer report and keeps the input that caused it.
#   scripts/fuzz.sh [SECONDS]    default 20
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-20}"
root="$PWD"
bash scripts/sanitize.sh --build-only >/dev/null
work="$(mktemp -d)"
export LSAN_OPTIONS="suppressions=$root/tests/sanitize/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export QT_QPA_PLATFORM=offscreen
failed=0
for corpus in tests/fuzz/corpus/*/; do
  name="$(basename "$corpus")"
  target="build-asan/fuzz/fuzz_$name"
  [ -x "$target" ] || { echo "fuzz_$name: not built"; failed=1; continue; }
  mkdir -p "$work/$name/corpus" "$work/$name/crash"
  cp "$corpus"* "$work/$name/corpus/"
  if "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$work/$name/crash/" "$work/$name/corpus" >"$work/$name/log" 2>&1; then
    echo "fuzz_$name: $(grep -o 'stat::number_of_executed_units: *[0-9]*' "$work/$name/log" | grep -o '[0-9]*$') runs in ${seconds}s, nothing found"
  else
    echo "fuzz_$name: FAILED"
    tail -n 60 "$work/$name/log"
    echo "The input is kept in $work/$name/crash/"
    failed=1
  fi
done
[ "$failed" -eq 0 ] && rm -rf "$work"
exit "$failed"
