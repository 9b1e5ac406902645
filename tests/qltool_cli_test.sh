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
# Records crafted byte by byte: header fields at their offsets, 8-byte entries, trailer.
make_record() {  # make_record FILE KIND COUNT ENTRIES... (each entry interval:byte)
  python3 - "$@" <<'PY'
import struct, sys
path, kind, count, *entries = sys.argv[1:]
h = bytearray(792)
h[0] = 1
struct.pack_into('<i', h, 4, 3)
h[8:12] = b'\xc8\xe2\xe0\xed'  # a Windows-1251 name under the Russian layout
struct.pack_into('<ii', h, 108, int(kind), 7)
struct.pack_into('<i', h, 784, int(count))
body = b''.join(struct.pack('<iB3x', int(i), int(b)) for i, b in (e.split(':') for e in entries))
trailer = b''
if kind == '3':
    t = bytearray(232)
    t[0:2] = b',;'
    struct.pack_into('<iiiii', t, 4, 2, 3, 8, 200, 20)
    t[32:34] = b'qz'
    t[132:136] = b'asdf'
    trailer = bytes(t)
open(path, 'wb').write(bytes(h) + body + trailer)
PY
}
make_record "$tmp/beyond.qlr" 0 5 100:97
expect_fail "count beyond the file" record show "$tmp/beyond.qlr"
expect_fail "count beyond the file (text)" record text "$tmp/beyond.qlr"
make_record "$tmp/good.qlr" 3 5 100:97 51:120 120:98 30:0 104:99
if ! "$qltool" record show "$tmp/good.qlr" > "$tmp/good.json"; then
  echo "FAIL: good record: record show failed"; status=1
elif ! python3 - "$tmp/good.json" <<'PY'
import json, sys
d = json.load(open(sys.argv[1], encoding='utf-8'))
h, e, t = d['header'], d['entries'], d['trailer']
assert h['count'] == 5 and h['userName'] == '\u0418\u0432\u0430\u043d' and h['layout'] == 3 and h['recordKind'] == 3 and h['number'] == 7, h
assert h['lineEndFlag'] == 1 and h['reservedFlags'] == [0, 0, 0, 0], h
assert e[1] == {'interval': 51, 'symbol': 120} and e[3] == {'interval': 30, 'symbol': 0}, e
assert t == {'separators': ',;', 'separatorCount': 2, 'wordMin': 3, 'wordMax': 8, 'volume': 200,
             'concentration': 20, 'problem': 'qz', 'accompanying': 'asdf'}, t
PY
then
  echo "FAIL: good record: unexpected JSON"; status=1
fi
"$qltool" record text "$tmp/good.qlr" > "$tmp/good.txt"
if ! printf 'ab\r\nc\r\n' | cmp -s - "$tmp/good.txt"; then
  echo "FAIL: good record: rebuilt text differs"; status=1
fi
# replay: the record's keystrokes through the evaluation, statistics as JSON.
out=$("$qltool" replay "$tmp/good.qlr"); rc=$?
[ "$rc" -eq 0 ] || { echo "FAIL: replay: exit $rc"; status=1; }
printf '%s' "$out" | python3 -c 'import json,sys; d=json.load(sys.stdin); assert d["totalSymbols"] == 3 and d["typedSymbols"] == 3 and len(d["leftMistypesBySymbol"]) == 70 and len(d["fingerMistypes"]) == 9, d' \
  || { echo "FAIL: replay: unexpected JSON"; status=1; }
# Thirty days between the keys of a small record: the replay must not walk every second.
make_record "$tmp/month.qlr" 0 4 30:97 864000000:98 864000000:99 864000000:100
out=$(timeout 20 "$qltool" replay "$tmp/month.qlr"); rc=$?
[ "$rc" -eq 0 ] || { echo "FAIL: replay of a month: exit $rc"; status=1; }
printf '%s' "$out" | python3 -c 'import json,sys; d=json.load(sys.stdin); e=d["elapsed"]; assert d["typedSymbols"] == 4 and (e["hours"], e["minutes"], e["seconds"]) == (720, 0, 0), d' \
  || { echo "FAIL: replay of a month: unexpected JSON"; status=1; }
expect_fail "replay of a missing record" replay "$tmp/none.qlr"
expect_fail "replay of a count beyond the file" replay "$tmp/beyond.qlr"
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
# Devices and pipes: a size is needed before reading, standard input is read whole with a bound.
expect_fail "accounts from a device" accounts show /dev/zero
expect_fail "record from a device" record show /dev/zero
out=$(timeout 20 "$qltool" accounts show /dev/stdin < "$tmp/users.dat" 2>/dev/null); rc=$?
[ "$rc" -eq 0 ] && [ "$(printf '%s' "$out" | grep -o '"totalSymbols"' | wc -l)" -eq 2 ] \
  || { echo "FAIL: accounts from standard input: exit $rc"; status=1; }
out=$(cat "$tmp/good.qlr" | timeout 20 "$qltool" record show /dev/stdin); rc=$?
[ "$rc" -eq 0 ] && printf '%s' "$out" | grep -q '"count": 5' \
  || { echo "FAIL: record from standard input: exit $rc"; status=1; }
head -c 100000000 /dev/zero | timeout 20 "$qltool" accounts show /dev/stdin > /dev/null 2>&1
[ "$?" -eq 1 ] || { echo "FAIL: endless standard input is not refused"; status=1; }
# What no valid file holds is refused; what the program reads anyway is a warning.
bad_account() {  # bad_account NAME OFFSET BYTES
  cp "$tmp/eng.rec" "$tmp/$1.dat"; patch_bytes "$tmp/$1.dat" "$2" "$3"
  expect_fail "users.dat with $1" accounts show "$tmp/$1.dat"
}
bad_account "layout 6" 52 '\x06\x00'
bad_account "layout -1" 52 '\xff\xff'
bad_account "an unterminated name" 0 'ABCDEFGHIJKLMNOPQRSTUVWXYZ0123'
bad_account "a NaN best speed" 6016 '\x00\x00\x00\x00\x00\x00\xf8\x7f'
make_record "$tmp/cut.qlr" 3 1 100:97
truncate -s -100 "$tmp/cut.qlr"  # 132 of the 232 trailer bytes
expect_fail "Problem-symbols trailer cut short" record show "$tmp/cut.qlr"
expect_fail "replay with the trailer cut short" replay "$tmp/cut.qlr"
make_record "$tmp/nan.qlr" 0 1 100:97
patch_bytes "$tmp/nan.qlr" 632 '\x00\x00\x00\x00\x00\x00\xf8\x7f'
expect_fail "NaN speed in a record" record show "$tmp/nan.qlr"
expect_warning() {  # expect_warning WHAT ARGS...: exit 0, output, one warning line
  local what="$1"; shift
  local err
  err=$("$qltool" "$@" 2>&1 >/dev/null); rc=$?
  if [ "$rc" -ne 0 ] || [ "$(printf '%s\n' "$err" | wc -l)" -ne 1 ] || ! printf '%s' "$err" | grep -q warning; then
    echo "FAIL: $what: exit $rc, stderr: $err"; status=1
  fi
}
cp "$tmp/good.qlr" "$tmp/tail.qlr"; printf 'xyz' >> "$tmp/tail.qlr"
expect_warning "bytes after the last entry" record show "$tmp/tail.qlr"
expect_warning "bytes after the last account" accounts show "$tmp/users.dat"
# Wrong arguments: one line, exit 1.
expect_fail "no arguments"
expect_fail "unknown command" frobnicate
expect_fail "too many arguments" record show "$tmp/good.qlr" extra
exit $status
