#!/usr/bin/env bash
# bench/scrtidy.sh [BUILD_DIR] [LINES]: scrtidy with the shipped settings (letter case on) on a
# generated script of a million lines against mawk running a re-indenter that only re-indents
# (target: at least 3 times as fast). The two outputs must be the same text but for letter
# case. Each run of ours formats a fresh copy of the script; the copy is timed with it.
# Against the mere copying of the script, `cat SCRIPT > OUT`, ours is timed on copies made
# beforehand (targets: at most 3 times its time, and at most twice with `*`, indent only).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/timing.sh"
build=$(cd "${1:-$here/../build}" && pwd)
lines=${2:-1000000}
command -v mawk >/dev/null || { echo "mawk is not installed" >&2; exit 2; }
bench_build "$build" scrtidy make_script
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

"$build/tools/make_script" --lines "$lines" source.ksc
peer() { mawk -f "$here/scrtidy_reindent.awk" source.ksc >peer.ksc; }
ours() { cp source.ksc RUN.KSC && "$build/bin/scrtidy" RUN.KSC; }
copy() { cat source.ksc >copy.ksc; }
# ready_copies COUNT: the copies that `formats PREFIX` formats, one a run.
ready_copies() {
    for ((i = 1; i <= $1; i++)); do
        cp source.ksc "COPY$i.KSC"
    done
    copies=0
}
formats() {
    copies=$((copies + 1))
    "$build/bin/scrtidy" "$1COPY$copies.KSC"
}

peer
ours >/dev/null
tr a-z A-Z <RUN.KSC >ours.upper
tr a-z A-Z <peer.ksc >peer.upper
same_output scrtidy ours.upper peer.upper

ours_ms=$(best_ms ours)
compare mawk "$(best_ms peer)" "$ours_ms" faster 3
copy_ms=$(best_ms copy)
ready_copies "${BENCH_RUNS:-3}"
formats_ms=$(best_ms formats "")
compare "cat > OUT (ours $formats_ms ms without the copy)" "$copy_ms" "$formats_ms" within 3
ready_copies "${BENCH_RUNS:-3}"
indents_ms=$(best_ms formats "*")
compare "cat > OUT (ours $indents_ms ms with *, indent only)" "$copy_ms" "$indents_ms" within 2
report scrtidy "ours $ours_ms ms on $(wc -l <source.ksc) lines ($(megabytes source.ksc))"
exit "$bench_failed"
