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
struct.pack_into('<i', h, 4, 0)
h[8:12] = b'Anna'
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
assert h['count'] == 5 and h['userName'] == 'Anna' and h['recordKind'] == 3 and h['number'] == 7, h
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
expect_fail "missing users.dat" accounts show "$tmp/users.dat"
expect_fail "folder as users.dat" accounts show "$tmp"
exit $status
