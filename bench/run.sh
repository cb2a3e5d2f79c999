#!/usr/bin/env bash
# bench/run.sh [BUILD_DIR]: every program's benchmark, one after another, each against its peer
# on data generated here, after a check that our output equals the peer's. Prints one line per
# program (ours, the peers with their times, the ratios and the limits) and ends with status 1
# when a target was missed. The build folder (build/ by default) is configured and built as
# needed, with two jobs at most.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build}
[ -f "$build/CMakeCache.txt" ] || cmake -S "$here/.." -B "$build" -G Ninja >/dev/null || exit 1
build=$(cd "$build" && pwd)
cmake --build "$build" -j2 >/dev/null || { echo "the build failed" >&2; exit 1; }
export BENCH_BUILT=1

status=0
for script in bookup_acswap.sh fldcopy.sh logtot.sh scrtidy.sh zipdate/run.sh odx.sh; do
    "$here/$script" "$build" || status=1
done
[ "$status" = 0 ] && echo "All targets met." || echo "Some targets were missed (or a check failed)."
exit "$status"
