#!/usr/bin/env bash
# bench/logtot.sh [BUILD_DIR]: logtot's file report over a generated call log of 1 million lines
# against a mawk script that totals the same month into the same report (target: at least 3
# times as fast) and against the mere reading of the log, `cat LOG > /dev/null` (target: at most
# twice its time).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/timing.sh"
build=$(cd "${1:-$here/../build}" && pwd)
bench_build "$build" logtot make_samples
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

"$build/tools/make_samples" calllog 1000000 400 12 KESTRL.FON
printf 'KESTRL.FON\r\n2\r\nLOGTOT.TXT\r\n' >LOGTOT.CFG
printf '03/92\n' >reply.txt
peer() { mawk -v month=03/92 -v report=PEER.TXT -f "$here/logtot_peer.awk" KESTRL.FON; }
ours() { "$build/bin/logtot" <reply.txt; }
read_log() { cat KESTRL.FON >/dev/null; }

peer
ours >/dev/null
same_output logtot LOGTOT.TXT PEER.TXT

ours_ms=$(best_ms ours)
compare mawk "$(best_ms peer)" "$ours_ms" faster 3
compare "cat > /dev/null" "$(best_ms read_log)" "$ours_ms" within 2
report logtot "ours $ours_ms ms on 1,000,000 log lines ($(megabytes KESTRL.FON))"
exit "$bench_failed"
