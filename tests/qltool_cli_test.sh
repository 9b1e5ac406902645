#!/usr/bin/env bash
# End-to-end checks of qltool as a command: exit codes and one-line errors on bad input.
set -u
qltool="$1"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
status=0
expect_fail() {
  local what="$1"; shift
  local err
  err=$("$qltool" "$@" 2>&1 >/dev/null); rc=$?
  if [ "$rc" -ne 1 ] || [ "$(printf '%s\n' "$err" | wc -l)" -ne 1 ]; then
    echo "FAIL: $what: exit $rc, stderr: $err"; status=1
  fi
}
expect_fail "missing record" record show "$tmp/none.qlr"
expect_fail "folder as record" record show "$tmp"
printf 'short' > "$tmp/short.qlr"
expect_fail "short record" record show "$tmp/short.qlr"
expect_fail "missing users.dat" accounts show "$tmp/users.dat"
expect_fail "folder as users.dat" accounts show "$tmp"
exit $status
