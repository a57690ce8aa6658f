#!/bin/bash
# The bash completion of orvik offers the commands and each command's
# options as the program's help names them, skips option values, and
# completes file names where a file is asked for.
# test_completar.sh COMPLETION_FILE ORVIK
set -u
source "$1"
prog=$2
falhas=0
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# completar WORD... : the offers for the last word.
completar() {
    COMP_WORDS=("$prog" "$@")
    COMP_CWORD=$#
    COMPREPLY=()
    _orvik
    printf '%s\n' "${COMPREPLY[@]}"
}
espera() { # description, offers, expected words...
    local o=$1 ofertas=$2
    shift 2
    for w in "$@"; do
        if ! grep -qx -- "$w" <<<"$ofertas"; then
            echo "FALHA: $o: \"$w\" não foi oferecido (ofertas: $(tr '\n' ' ' <<<"$ofertas"))"
            falhas=$((falhas + 1))
        fi
    done
}

espera "comandos" "$(completar "")" discover show push register export import ir --server --help
espera "comando com prefixo" "$(completar ex)" export
espera "push" "$(completar push --)" --central --outputs-only --dry-run --connect-timeout --seconds
espera "show" "$(completar show --)" --central --full --all
espera "register" "$(completar register --)" --central --seconds
espera "export" "$(completar export --)" --central --output
espera "import" "$(completar import arquivo.json --)" --central --dry-run --replace --yes
espera "discover depois de --server URL" "$(completar --server http://x discover --)" --seconds --json
espera "ir" "$(completar ir "")" analyse check
n=$(completar export --central "" | grep -c .)
[ "$n" -eq 0 ] || { echo "FALHA: o valor de --central não tem ofertas"; falhas=$((falhas + 1)); }
touch "$tmp/sala.json"
espera "arquivo de --output" "$(completar export --output "$tmp/sa")" "$tmp/sala.json"
espera "arquivo do import" "$(completar import "$tmp/sa")" "$tmp/sala.json"
[ "$falhas" -eq 0 ] && echo "completação conferida"
exit "$falhas"
