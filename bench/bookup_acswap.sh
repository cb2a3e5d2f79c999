#!/usr/bin/env bash
# bench/bookup_acswap.sh [RUNS]: times bookup and acswap on one version-1 directory against
# cp of the same file. Each must stay within 2 x of cp; the script fails when one does not.
# The directory is generated here (fictional systems, the same bytes on every run).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-300}
limit=2.0

cmake -S "$root" -B "$root/build" -G Ninja >/dev/null
cmake --build "$root/build" --target bookup acswap >/dev/null
bin="$root/build/bin"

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

# Milliseconds per run of the command, over $runs runs.
per_run() {
    local start end
    start=$(date +%s%N)
    for ((i = 0; i < runs; i++)); do
        "$@" >/dev/null
    done
    end=$(date +%s%N)
    awk -v ns=$((end - start)) -v runs="$runs" 'BEGIN { printf "%.3f", ns / runs / 1000000 }'
}

"$bin/bookup" OLDBOOK.DIR NEWBOOK.DIR >/dev/null
"$bin/acswap" OLDBOOK.DIR SWAPPED.DIR 1-212 1-718 >/dev/null
[ "$(stat -c %s NEWBOOK.DIR)" = 23050 ] || { echo "bookup wrote no 23050-byte file"; exit 1; }
[ "$(stat -c %s SWAPPED.DIR)" = 15050 ] || { echo "acswap wrote no 15050-byte file"; exit 1; }

cp_ms=$(per_run cp OLDBOOK.DIR COPY.DIR)
bookup_ms=$(per_run "$bin/bookup" OLDBOOK.DIR NEWBOOK.DIR)
acswap_ms=$(per_run "$bin/acswap" OLDBOOK.DIR SWAPPED.DIR 1-212 1-718)

status=0
report() {
    local name=$1 ours=$2
    printf '%-7s %7.3f ms   cp %7.3f ms   limit %.1fx   ratio %.2fx\n' \
        "$name" "$ours" "$cp_ms" "$limit" "$(awk "BEGIN { print $ours / $cp_ms }")"
    if awk "BEGIN { exit !($ours > $limit * $cp_ms) }"; then
        status=1
    fi
}
report bookup "$bookup_ms"
report acswap "$acswap_ms"
exit $status
