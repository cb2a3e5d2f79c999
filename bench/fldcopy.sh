#!/usr/bin/env bash
# bench/fldcopy.sh BUILD_DIR: fldcopy on 2 million generated 77-character lines against
# `cat FILE > OUT` (target: at most 3 times its time) and a mawk one-liner that writes the same
# bytes (target: at least 5 times faster).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/timing.sh"
build=$(cd "${1:-$here/../build}" && pwd)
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

peer
ours >/dev/null
cmp -s ours.csv peer.csv || { echo "fldcopy: output differs from the peer's"; exit 1; }

ours_ms=$(best_ms ours)
cat_ms=$(best_ms copy)
peer_ms=$(best_ms peer)
vs_cat=$(ratio "$ours_ms" "$cat_ms")
vs_peer=$(ratio "$peer_ms" "$ours_ms")
echo "fldcopy: ours ${ours_ms} ms, cat ${cat_ms} ms, mawk ${peer_ms} ms;" \
     "ours/cat ${vs_cat} (limit 3: $(verdict "$(awk -v r="$vs_cat" 'BEGIN { print (r <= 3) }')"))," \
     "mawk/ours ${vs_peer} (limit 5: $(verdict "$(awk -v r="$vs_peer" 'BEGIN { print (r >= 5) }')"))"
