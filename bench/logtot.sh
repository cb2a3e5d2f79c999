#!/usr/bin/env bash
# bench/logtot.sh BUILD_DIR: logtot's file report over a generated call log of 1 million lines
# against a mawk script that totals the same month into the same report (target: at least 3
# times faster).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/timing.sh"
build=$(cd "${1:-$here/../build}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

"$build/tools/make_samples" calllog 1000000 400 12 KESTRL.FON
printf 'KESTRL.FON\r\n2\r\nLOGTOT.TXT\r\n' >LOGTOT.CFG
printf '03/92\n' >reply.txt
peer() { mawk -v month=03/92 -v report=PEER.TXT -f "$here/logtot_peer.awk" KESTRL.FON; }
ours() { "$build/bin/logtot" <reply.txt; }

peer
ours >/dev/null
cmp -s LOGTOT.TXT PEER.TXT || { echo "logtot: report differs from the peer's"; exit 1; }

ours_ms=$(best_ms ours)
peer_ms=$(best_ms peer)
vs_peer=$(ratio "$peer_ms" "$ours_ms")
echo "logtot: ours ${ours_ms} ms, mawk ${peer_ms} ms;" \
     "mawk/ours ${vs_peer} (limit 3: $(verdict "$(awk -v r="$vs_peer" 'BEGIN { print (r >= 3) }')"))"
