#!/usr/bin/env bash
# bench/bookup_acswap.sh [BUILD_DIR] [RUNS]: bookup and acswap on one version-1 directory
# against cp of the same file (target: each within 2 times cp's time), the mean of RUNS runs
# (300 by default). The directory is generated here (fictional systems, the same bytes on every
# run).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/timing.sh"
build=$(cd "${1:-$here/../build}" && pwd)
runs=${2:-300}
bench_build "$build" bookup acswap
bin="$build/bin"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# 200 entries: names, numbers in and out of area 1-212 and local ones, the six rates.
python3 - <<'PY'
import struct
codes = [b"ATDT", b"ATDT9,", b"ATDT1", b"ATDP", b"", b"", b"", b"", b"", b"ATZ"]
out = bytearray(b"".join(c.ljust(25, b"\0") for c in codes))
rates = [300, 1200, 2400, 4800, 9600, 19200]
numbers = ["1-212-555-%04d", "555-%04d", "1-312-555-%04d"]
for n in range(200):
    name = ("SYSTEM %03d" % n).encode().ljust(25, b"\0")
    number = (numbers[n % 3] % (100 + n % 100)).encode().ljust(21, b"\0")
    entry = name + number + struct.pack("<H", rates[n % 6]) + bytes([0, 8, 1, 0])
    entry += b"SCRIPT".ljust(9, b"\0") + b"11/03/94\0" + struct.pack("<H", n)
    entry += bytes([n % 19, n % 16])
    assert len(entry) == 74
    out += entry
assert len(out) == 15050
open("OLDBOOK.DIR", "wb").write(out)
PY

"$bin/bookup" OLDBOOK.DIR NEWBOOK.DIR >/dev/null
"$bin/acswap" OLDBOOK.DIR SWAPPED.DIR 1-212 1-718 >/dev/null
[ "$(stat -c %s NEWBOOK.DIR)" = 23050 ] || { echo "bookup wrote no 23050-byte file" >&2; exit 1; }
[ "$(stat -c %s SWAPPED.DIR)" = 15050 ] || { echo "acswap wrote no 15050-byte file" >&2; exit 1; }

cp_ms=$(mean_ms "$runs" cp OLDBOOK.DIR COPY.DIR)
bookup_ms=$(mean_ms "$runs" "$bin/bookup" OLDBOOK.DIR NEWBOOK.DIR)
acswap_ms=$(mean_ms "$runs" "$bin/acswap" OLDBOOK.DIR SWAPPED.DIR 1-212 1-718)

compare cp "$cp_ms" "$bookup_ms" within 2
report bookup "ours $bookup_ms ms on one directory (15050 bytes)"
compare cp "$cp_ms" "$acswap_ms" within 2
report acswap "ours $acswap_ms ms on one directory (15050 bytes)"
exit "$bench_failed"
