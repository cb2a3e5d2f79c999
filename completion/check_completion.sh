#!/usr/bin/env bash
# Checks the generated bash completion files in the folder $1: each is loaded as bash-completion
# loads it and asked to complete words in a scratch folder.
set -u
completions=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch" || exit 1
mkdir "my dirs" home
touch -- "my dirs/Phones.DIR" a.dir B.Dir c.txt -x.dir s.KSC t.ksc u.zip V.ZIP home/h.dir
HOME=$scratch/home
failures=0

# complete PROGRAM WORD...: the words offered for the last WORD, sorted, one line.
complete_words() {
    local program=$1
    shift
    COMP_WORDS=("$program" "$@")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    "_kestrel_$program"
    printf '%s\n' "${COMPREPLY[@]}" | LC_ALL=C sort | paste -sd'|'
}

expect() {
    local expected=$1
    shift
    local got
    got=$(complete_words "$@")
    if [[ $got != "$expected" ]]; then
        echo "FAIL: $* gave '$got', expected '$expected'"
        failures=$((failures + 1))
    fi
}

for program in odx quickdir bookup acswap fldcopy logtot scrtidy protmenu zipdate zipnote dircsv; do
    if [[ ! -f $completions/$program ]]; then
        echo "FAIL: no completion file for $program"
        failures=$((failures + 1))
        continue
    fi
    # shellcheck source=/dev/null
    source "$completions/$program"
    expect "--help" "$program" --h
    expect "--version" "$program" --v
done

expect "--|--help|--version" odx --
expect "-x.dir|B.Dir|a.dir|home|my dirs" odx ""
expect "my dirs/Phones.DIR" odx "my dirs/"
expect "~/h.dir" odx "~/"
expect "--|-M|-Q" odx -
expect "/M" odx /M
expect "/Q" odx /q
expect "-x.dir" odx -- -
expect "" odx a.dir --h
expect "-x.dir" bookup -
expect "-x.dir|B.Dir|a.dir|home|my dirs" acswap a.dir ""
expect "home|my dirs|s.KSC|t.ksc" scrtidy ""
expect "/I" scrtidy /I
expect "V.ZIP|home|my dirs|u.zip" zipdate ""
expect "-x.dir|B.Dir|V.ZIP|a.dir|c.txt|home|my dirs|s.KSC|t.ksc|u.zip" fldcopy ""
expect "/SETUP" logtot /SE
expect "" logtot ""
expect "" protmenu ""
expect "export|import" dircsv ""
expect "import" dircsv i
expect "-x.dir|B.Dir|V.ZIP|a.dir|c.txt|home|my dirs|s.KSC|t.ksc|u.zip" dircsv export ""
expect "--all|--codes" dircsv export a.dir --
expect "--codes" dircsv import - a.dir --c
expect "-x.dir|B.Dir|V.ZIP|a.dir|c.txt|home|my dirs|s.KSC|t.ksc|u.zip" dircsv import - a.dir --codes ""

[[ $failures == 0 ]] && echo "All completions as expected."
exit $((failures > 0))
