#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/install-deps.sh
bash scripts/build.sh
cd build
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
chmod 700 "$XDG_RUNTIME_DIR"
ctest --output-on-failure -j "$(nproc)" --timeout 300

# ctest runs every test in a process of its own, which hides a test that leaves state
# behind for the next. The window tests run once more each in one process: in their
# own order and in three fixed shuffled ones, side by side.
logs="$(mktemp -d)"
trap 'rm -rf "$logs"' EXIT
orders=(unshuffled 3 7 42)
pids=()
for order in "${orders[@]}"; do
  args=()
  [ "$order" = unshuffled ] || args=(--gtest_shuffle "--gtest_random_seed=$order")
  timeout 600 ./tests/ui_tests "${args[@]}" >"$logs/$order.log" 2>&1 &
  pids+=("$!")
done
failed=0
for i in "${!orders[@]}"; do
  order="${orders[$i]}"
  [ "$order" = unshuffled ] || order="shuffled with seed $order"
  if wait "${pids[$i]}"; then
    echo "ui_tests in one process, $order: passed"
  else
    echo "ui_tests in one process, $order: FAILED"
    tail -n 80 "$logs/${orders[$i]}.log"
    failed=1
  fi
done
# The sources follow the tree's .clang-format.
bash ../scripts/check-format.sh || failed=1
exit "$failed"
