#!/usr/bin/env bash
# Formatter benchmark: a script of a million lines, made at run time, formatted by scrtidy with
# the shipped settings (letter case on) against mawk running a re-indenter that only
# re-indents. The target is scrtidy at least three times as fast. Best of three runs each.
#
#   bench/scrtidy.sh [BUILD_DIR] [LINES]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
lines=${2:-1000000}
target=3

command -v mawk >/dev/null || { echo "mawk is not installed"; exit 2; }
cmake --build "$build" -j2 --target scrtidy make_script >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/tools/make_script" --lines "$lines" "$work/source.ksc"

# Nanoseconds that a command takes, its standard output going to the file named first.
nanoseconds() {
    local out=$1 start end
    shift
    start=$(date +%s%N)
    "$@" >"$out"
    end=$(date +%s%N)
    echo $((end - start))
}

best() {
    local fastest=0 t
    for _ in 1 2 3; do
        t=$("$@")
        if [ "$fastest" -eq 0 ] || [ "$t" -lt "$fastest" ]; then
            fastest=$t
        fi
    done
    echo "$fastest"
}

run_mawk() {
    nanoseconds "$work/awk.out" mawk -f "$root/bench/scrtidy_reindent.awk" "$work/source.ksc"
}

run_scrtidy() {
    cp "$work/source.ksc" "$work/RUN.KSC"
    cd "$work"
    nanoseconds /dev/null "$build/bin/scrtidy" RUN.KSC
}

mawk_time=$(best run_mawk)
scrtidy_time=$(best run_scrtidy)
ms() { printf '%d.%03d' $(($1 / 1000000000)) $(($1 / 1000000 % 1000)); }
echo "script: $(wc -l <"$work/source.ksc") lines, $(stat -c %s "$work/source.ksc") bytes"
echo "mawk re-indenting only: $(ms "$mawk_time") s"
echo "scrtidy with case:      $(ms "$scrtidy_time") s"
ratio10=$((mawk_time * 10 / scrtidy_time))
echo "scrtidy is $((ratio10 / 10)).$((ratio10 % 10)) times as fast (target $target)"
[ "$ratio10" -ge $((target * 10)) ]
