# Shared by the benchmark scripts: timing a command and printing ratios. Sourced, not run.

# best_ms COMMAND...: the best wall time of three runs, in milliseconds.
best_ms() {
    local best="" start end ms
    for _ in 1 2 3; do
        start=$(date +%s%N)
        "$@" >/dev/null 2>&1
        end=$(date +%s%N)
        ms=$(((end - start) / 1000000))
        if [ -z "$best" ] || [ "$ms" -lt "$best" ]; then
            best=$ms
        fi
    done
    echo "$best"
}

# ratio A B: A / B with two decimals (B taken as at least 1 ms).
ratio() {
    awk -v a="$1" -v b="$2" 'BEGIN { if (b < 1) b = 1; printf "%.2f", a / b }'
}

# verdict OK: "ok" or "MISSED".
verdict() {
    if [ "$1" = 1 ]; then echo ok; else echo MISSED; fi
}
