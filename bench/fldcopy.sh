#!/usr/bin/env bash
# bench/fldcopy.sh [BUILD_DIR]: fldcopy on 2 million generated 77-character lines against
# `cat FILE > OUT` (target: at most 1.5 times its time) and a mawk one-liner that writes the same
# bytes (target: at least 5 times as fast).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/timing.sh"
build=$(cd "${1:-$here/../build}" && pwd)
bench_build "$build" fldcopy make_samples
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

"$build/tools/make_samples" fields 2000000 fields.txt
peer() {
    mawk 'BEGIN { RS = "\r\n"; ORS = "\r\n" }
          { print "\"" substr($0, 1, 25) "\"," substr($0, 26, 8) "," substr($0, 34, 10) "," \
                  substr($0, 44, 10) "," substr($0, 54, 9) "," substr($0, 63, 8) ",\"" \
                  substr($0, 71, 7) "\"" }' fields.txt >peer.csv
}
ours() { "$build/bin/fldcopy" fields.txt ours.csv; }
copy() { cat fields.txt >cat.out; }

# Every timed run writes over the output of the one before: fldcopy puts a fresh file in the
# old one's place, cat truncates the old one and writes into it. Both free the old file's blocks
# in the run, so cat too starts from an output that is there.
peer
ours >/dev/null
copy
same_output fldcopy ours.csv peer.csv

ours_ms=$(best_ms ours)
compare cat "$(best_ms copy)" "$ours_ms" within 1.5
compare mawk "$(best_ms peer)" "$ours_ms" faster 5
report fldcopy "ours $ours_ms ms on 2,000,000 lines ($(megabytes fields.txt))"
exit "$bench_failed"
