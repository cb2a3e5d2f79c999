# Shared by the benchmark scripts: building what they run, timing, the check that our output
# equals the peer's, and the one-line report. Sourced, not run.
#
# A script builds its line with `compare` (or `measure`) calls and prints it with
# `report PROGRAM OURS`; it then ends with `exit "$bench_failed"`, which is 1 when a target was
# missed.

bench_failed=0
bench_parts=()

# bench_build BUILD_DIR TARGET...: builds the targets, two jobs at most; nothing when
# BENCH_BUILT is set (run.sh and the bench_* build targets have built them already).
bench_build() {
    [ -n "${BENCH_BUILT:-}" ] && return 0
    local build=$1
    shift
    cmake --build "$build" -j2 --target "$@" >/dev/null
}

# best_ms COMMAND...: the best wall time of $BENCH_RUNS runs (3 by default), in milliseconds
# with one decimal; output and errors discarded. Timed with bash's own clock, so that no extra
# process is counted.
best_ms() {
    local best="" start end
    for _ in $(seq "${BENCH_RUNS:-3}"); do
        start=$EPOCHREALTIME
        "$@" >/dev/null 2>&1
        end=$EPOCHREALTIME
        best=$(awk -v s="$start" -v e="$end" -v b="$best" \
            'BEGIN { t = (e - s) * 1000; if (b == "" || t < b) b = t; printf "%.1f", b }')
    done
    echo "$best"
}

# mean_ms RUNS COMMAND...: the mean wall time of RUNS runs in a row, in milliseconds with three
# decimals, for commands that take a few milliseconds.
mean_ms() {
    local runs=$1 start end
    shift
    start=$EPOCHREALTIME
    for ((i = 0; i < runs; i++)); do
        "$@" >/dev/null 2>&1
    done
    end=$EPOCHREALTIME
    awk -v s="$start" -v e="$end" -v n="$runs" 'BEGIN { printf "%.3f", (e - s) * 1000 / n }'
}

# same_output WHAT OURS PEERS: stops the benchmark when the two files differ, before anything
# is timed.
same_output() {
    if ! cmp -s "$2" "$3"; then
        echo "$1: our output differs from the peer's ($2, $3)" >&2
        exit 1
    fi
}

# compare PEER PEER_MS OURS_MS KIND LIMIT: one comparison of the report line.
#   KIND within: ours may take at most LIMIT times the peer's time.
#   KIND faster: ours must be at least LIMIT times as fast as the peer.
compare() {
    local peer=$1 peer_ms=$2 ours_ms=$3 kind=$4 limit=$5 part
    part=$(awk -v p="$peer" -v pt="$peer_ms" -v o="$ours_ms" -v k="$kind" -v l="$limit" 'BEGIN {
        if (o < 0.001) o = 0.001
        if (k == "within") { r = o / pt; ok = r <= l; text = sprintf("ours %.2fx its time (limit %sx)", r, l) }
        else { r = pt / o; ok = r >= l; text = sprintf("ours %.2fx as fast (limit %sx)", r, l) }
        printf "%s %s ms: %s %s", p, pt, text, (ok ? "ok" : "MISSED")
    }')
    [[ $part == *MISSED ]] && bench_failed=1
    bench_parts+=("$part")
}

# measure WHAT VALUE UNIT LIMIT: a measure that must stay below LIMIT (odx's targets).
measure() {
    local part
    part=$(awk -v w="$1" -v v="$2" -v u="$3" -v l="$4" 'BEGIN {
        printf "%s %s %s (limit %s %s) %s", w, v, u, l, u, (v < l ? "ok" : "MISSED")
    }')
    [[ $part == *MISSED ]] && bench_failed=1
    bench_parts+=("$part")
}

# megabytes FILE: the file's size, "158 MB".
megabytes() {
    awk -v b="$(stat -c %s "$1")" 'BEGIN { printf "%.0f MB", b / 1000000 }'
}

# report PROGRAM [OURS]: prints the line: the program, our time, then the comparisons.
report() {
    local line part separator=""
    line=$(printf '%-8s ' "$1")
    if [ -n "${2:-}" ]; then
        line+=$2
        separator=" | "
    fi
    for part in "${bench_parts[@]}"; do
        line+=$separator$part
        separator=" | "
    done
    echo "$line"
    bench_parts=()
}
