#!/usr/bin/env bash
# The zipdate benchmark: zipdate against `zipinfo -T` + `touch`, a Python zipfile script and
# `cat ARCHIVE > /dev/null`, on an archive of many small entries and one of a few huge ones.
# Each peer must give the archive the same time stamp as zipdate before it is timed.
#
# Usage: bench/zipdate/run.sh [FOLDER]   (the archives are made there once; default
#        build/bench/zipdate). Times are the best of $RUNS runs (default 5).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
folder=${1:-$root/build/bench/zipdate}
runs=${RUNS:-5}
zipdate=$root/build/bin/zipdate

[ -x "$zipdate" ] || cmake --build "$root/build" --target zipdate >/dev/null
if [ ! -f "$folder/SMALL.ZIP" ] || [ ! -f "$folder/HUGE.ZIP" ]; then
    echo "Making the benchmark archives in $folder ..."
    python3 "$here/make_archives.py" "$folder"
fi

zipinfo_touch() {
    local newest
    newest=$(zipinfo -T "$1" | awk 'length($7) == 15 && $7 ~ /^[0-9]+\.[0-9]+$/ && $7 > max { max = $7 }
                                    END { print substr(max, 1, 8) substr(max, 10, 4) "." substr(max, 14, 2) }')
    touch -m -t "$newest" "$1"
}
python_zipfile() { python3 "$here/newest_entry.py" "$1"; }
ours() { "$zipdate" "$1" >/dev/null; }
cat_archive() { cat "$1" >/dev/null; }

# Best wall time of $runs runs, in seconds (read from bash's own clock, so that no extra
# process is timed).
best_of() {
    local best="" start end
    for _ in $(seq "$runs"); do
        start=$EPOCHREALTIME
        "$@"
        end=$EPOCHREALTIME
        best=$(awk -v s="$start" -v e="$end" -v b="$best" \
            'BEGIN { t = e - s; if (b == "" || t < b) b = t; printf "%.6f", b }')
    done
    echo "$best"
}

# Checks that a peer stamps the archive as zipdate does.
check_same_stamp() {
    local archive=$1 peer=$2 expected
    ours "$archive"
    expected=$(stat -c %Y "$archive")
    touch -m -d @0 "$archive"
    "$peer" "$archive"
    if [ "$(stat -c %Y "$archive")" != "$expected" ]; then
        echo "FAIL: $peer gives $archive another stamp than zipdate" >&2
        exit 1
    fi
}

failed=0
# One line: what was timed, ours, the peer, the ratio, and the limit when there is one.
report() {  # label, peer label, peer time, our time, [least ratio]
    local r verdict=""
    r=$(awk -v a="$3" -v b="$4" 'BEGIN { printf "%.1f", (b > 0 ? a / b : 0) }')
    if [ -n "${5:-}" ]; then
        verdict=$(awk -v r="$r" -v l="$5" 'BEGIN { print (r >= l ? "ok" : "MISSED") }')
        [ "$verdict" = ok ] || failed=1
        verdict="(limit >= ${5}x) $verdict"
    fi
    printf '%-22s ours %7.4f s   %-19s %7.4f s   %6sx faster  %s\n' "$1" "$4" "$2" "$3" "$r" "$verdict"
}

small=$folder/SMALL.ZIP
huge=$folder/HUGE.ZIP
check_same_stamp "$small" zipinfo_touch
check_same_stamp "$small" python_zipfile
check_same_stamp "$huge" zipinfo_touch
check_same_stamp "$huge" python_zipfile
cat "$small" "$huge" >/dev/null  # warm the page cache

t_small=$(best_of ours "$small")
t_huge=$(best_of ours "$huge")
report "200,000 small entries" "zipinfo -T + touch" "$(best_of zipinfo_touch "$small")" "$t_small" 10
report "200,000 small entries" "python zipfile" "$(best_of python_zipfile "$small")" "$t_small"
report "4 entries of 256 MiB" "cat > /dev/null" "$(best_of cat_archive "$huge")" "$t_huge" 20
report "4 entries of 256 MiB" "zipinfo -T + touch" "$(best_of zipinfo_touch "$huge")" "$t_huge"
report "4 entries of 256 MiB" "python zipfile" "$(best_of python_zipfile "$huge")" "$t_huge"
exit "$failed"
