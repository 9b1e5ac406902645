#!/usr/bin/env bash
# Builds the tests, qltool and the fuzz targets with clang under AddressSanitizer and
# UBSan into build-asan/ (-O0 and line tables only: the quickest build that still
# gives file and line in reports) and runs the whole ctest suite there. Any sanitizer
# report, from a test or from a process a test starts, fails the run.
#   scripts/sanitize.sh              build and run the tests
#   scripts/sanitize.sh --build-only build only (scripts/fuzz.sh uses it)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
root="$PWD"
cmake -S . -B build-asan -G Ninja \
  -DCMAKE_CXX_COMPILER=clang++-14 \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O0 -gline-tables-only" \
  -DQUINDLE_SANITIZE=ON -DQUINDLE_FUZZ=ON -DQUINDLE_BUILD_BENCH=OFF >/dev/null
cmake --build build-asan -j "$(nproc)" --target core_tests ui_tests qltool fuzz_targets
[ "${1:-}" = --build-only ] && exit 0

reports="$(mktemp -d)"
trap 'rm -rf "$reports"' EXIT
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=1:strict_init_order=1:log_path=$reports/asan"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:log_path=$reports/ubsan"
export LSAN_OPTIONS="suppressions=$root/tests/sanitize/lsan.supp:print_suppressions=0"
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
chmod 700 "$XDG_RUNTIME_DIR"
failed=0
(cd build-asan && ctest --output-on-failure -j "$(nproc)" --timeout 600) || failed=1
# The reports go to files, so one from a process whose exit code a test ignores counts too.
if compgen -G "$reports/*" >/dev/null; then
  echo "Sanitizer reports:"
  cat "$reports"/*
  failed=1
fi
[ "$failed" -eq 0 ] && echo "Sanitized tests: passed"
exit "$failed"
