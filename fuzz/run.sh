#!/usr/bin/env bash
# fuzz/run.sh BUILD NAME [libFuzzer options...]: runs the fuzz target NAME of the build folder
# BUILD on its working corpus, BUILD/fuzz/corpus/NAME, which starts as a copy of its seeds and
# keeps what the runs find. Inputs that fail are kept as BUILD/fuzz/findings/NAME-*.
set -euo pipefail
build=$(cd "$1" && pwd)
name=$2
shift 2
corpus="$build/fuzz/corpus/$name"
findings="$build/fuzz/findings"
mkdir -p "$corpus" "$findings"
while IFS= read -r seed; do
    [ -n "$seed" ] && cp -n "$seed" "$corpus/"
done <"$build/fuzz/$name.seeds"
exec "$build/fuzz/$name" -artifact_prefix="$findings/$name-" "$@" "$corpus"
