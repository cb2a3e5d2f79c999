#!/usr/bin/env bash
# bench/zipdate/run.sh [BUILD_DIR]: zipdate on an archive of 200,000 small entries against
# `zipinfo -T` + `touch` (target: at least 10 times as fast) and `cat ARCHIVE > /dev/null`
# (target: at most twice its time), and on one of 4 entries of
# 256 MiB against `cat ARCHIVE > /dev/null` (target: at least 20 times as fast, that is, no
# full read). Before anything is timed, zipinfo + touch and a Python zipfile script must each
# give the archives the same time stamp as zipdate. The archives are made once, in
# BUILD_DIR/bench/zipdate; times are the best of $BENCH_RUNS runs (5 here by default).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../timing.sh"
build=$(cd "${1:-$here/../../build}" && pwd)
folder=$build/bench/zipdate
export BENCH_RUNS=${BENCH_RUNS:-5}
bench_build "$build" zipdate
zipdate=$build/bin/zipdate

if [ ! -f "$folder/SMALL.ZIP" ] || [ ! -f "$folder/HUGE.ZIP" ]; then
    echo "Making the benchmark archives in $folder ..." >&2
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

# Checks that a peer stamps the archive as zipdate does.
check_same_stamp() {
    local archive=$1 peer=$2 expected
    ours "$archive"
    expected=$(stat -c %Y "$archive")
    touch -m -d @0 "$archive"
    "$peer" "$archive"
    if [ "$(stat -c %Y "$archive")" != "$expected" ]; then
        echo "zipdate: $peer gives $archive another stamp than zipdate" >&2
        exit 1
    fi
}

small=$folder/SMALL.ZIP
huge=$folder/HUGE.ZIP
for archive in "$small" "$huge"; do
    check_same_stamp "$archive" zipinfo_touch
    check_same_stamp "$archive" python_zipfile
done
cat "$small" "$huge" >/dev/null  # warm the page cache

small_ms=$(best_ms ours "$small")
huge_ms=$(best_ms ours "$huge")
compare "zipinfo -T + touch (small)" "$(best_ms zipinfo_touch "$small")" "$small_ms" faster 10
compare "cat > /dev/null (small)" "$(best_ms cat_archive "$small")" "$small_ms" within 2
compare "cat > /dev/null (huge)" "$(best_ms cat_archive "$huge")" "$huge_ms" faster 20
report zipdate "ours $small_ms ms on 200,000 small entries ($(megabytes "$small")), $huge_ms ms on 4 x 256 MiB ($(megabytes "$huge"))"
exit "$bench_failed"
