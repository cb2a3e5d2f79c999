#!/usr/bin/env bash
# fuzz/run_all.sh BUILD [libFuzzer options...]: runs every fuzz target of the build folder
# BUILD, one after another, with the same options (scripts/test gives a fixed number of runs).
# Prints one line per target, or the whole report of a target that fails, and stops there.
set -euo pipefail
here=$(dirname "$0")
build=$1
shift
for seeds in "$build"/fuzz/*.seeds; do
    name=$(basename "$seeds" .seeds)
    log="$build/fuzz/$name.log"
    if "$here/run.sh" "$build" "$name" "$@" >"$log" 2>&1; then
        echo "$name: $(grep -E '^Done ' "$log" | tail -n 1)"
    else
        cat "$log"
        echo "$name FAILED; the input is kept in $build/fuzz/findings/"
        exit 1
    fi
done
