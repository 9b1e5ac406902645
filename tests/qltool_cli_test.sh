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
# accounts show: whole records only, texts decoded from the account's code page.
patch_bytes() { printf "$3" | dd of="$1" bs=1 seek="$2" conv=notrunc status=none; }
head -c 6048 /dev/zero > "$tmp/rus.rec"
patch_bytes "$tmp/rus.rec" 0 '\xc0\xed\xff'          # the name in Windows-1251
patch_bytes "$tmp/rus.rec" 52 '\x03\x00'              # Russian layout
patch_bytes "$tmp/rus.rec" 6040 '\x39\x30\x00\x00'  # totalSymbols 12345
head -c 6048 /dev/zero > "$tmp/eng.rec"
patch_bytes "$tmp/eng.rec" 0 'Bob'
patch_bytes "$tmp/eng.rec" 31 '\xde\xad\xbe\xef'
cat "$tmp/rus.rec" "$tmp/eng.rec" > "$tmp/users.dat"
head -c 100 /dev/urandom >> "$tmp/users.dat"
out=$("$qltool" accounts show "$tmp/users.dat"); rc=$?
flat=$(printf '%s' "$out" | tr -d ' \n')
check() {
  case "$flat" in *"$2"*) ;; *) echo "FAIL: accounts show: $1"; status=1 ;; esac
}
[ "$rc" -eq 0 ] || { echo "FAIL: accounts show: exit $rc"; status=1; }
[ "$(printf '%s' "$flat" | grep -o '"totalSymbols"' | wc -l)" -eq 2 ] || { echo "FAIL: accounts show: not two accounts"; status=1; }
check "Cyrillic name" '"name":"Аня"'
check "total symbols" '"totalSymbols":12345'
check "second name" '"name":"Bob"'
check "digest in hex" '"passwordDigest":"deadbeef00000000000000000000000000000000"'
check "date fields" '"lastRunOn":{"hour":0,"isdst":0,"mday":0,"min":0,"mon":0,"sec":0,"wday":0,"yday":0,"year":0}'
: > "$tmp/empty.dat"
out=$("$qltool" accounts show "$tmp/empty.dat"); rc=$?
if [ "$rc" -ne 0 ] || [ "$(printf '%s' "$out" | tr -d ' \n')" != "[]" ]; then
  echo "FAIL: empty users.dat: exit $rc, output: $out"; status=1
fi
head -c 6047 /dev/zero > "$tmp/short.dat"
out=$("$qltool" accounts show "$tmp/short.dat"); rc=$?
if [ "$rc" -ne 0 ] || [ "$(printf '%s' "$out" | tr -d ' \n')" != "[]" ]; then
  echo "FAIL: short users.dat: exit $rc, output: $out"; status=1
fi
exit $status
