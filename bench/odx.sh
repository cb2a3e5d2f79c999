#!/usr/bin/env bash
# bench/odx.sh [BUILD_DIR]: odx in a pseudo-terminal (xterm-256color, 80 x 25) on a generated
# directory. Targets: the first full screen within 20 ms of the start (the median of 11
# starts), under 100 bytes sent for a move of the cursor, under 10 MB of resident memory (the
# peak), also after 500 changes kept in the undo history. Both cursors are measured: the list
# cursor (Down), which repaints two rows in new colours, and the text cursor of the entry form
# (Right).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/timing.sh"
build=$(cd "${1:-$here/../build}" && pwd)
bench_build "$build" odx odx_probe make_directories
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$build/tools/make_directories" "$work"
probe=$("$build/bench/odx_probe" "$build/bin/odx" "$work" 11)
value() { tr ' ' '\n' <<<"$probe" | sed -n "s/^$1=//p"; }

measure "first screen" "$(value first_screen_ms)" ms 20
measure "list cursor move" "$(value move_bytes)" bytes 100
measure "text cursor move" "$(value field_move_bytes)" bytes 100
in_mb() { awk -v k="$(value "$1")" 'BEGIN { printf "%.1f", k / 1024 }'; }
measure resident "$(in_mb resident_kb)" MB 10
measure "resident after 500 undo steps" "$(in_mb steps_resident_kb)" MB 10
report odx
exit "$bench_failed"
