#!/bin/sh
# Regenerates the shipped IR code database (assets/irdb/*.cds) from the
# public code files in assets/irdb-src with the importer of "orvik ir import".
# The result is committed; test_ir_importador checks that it is up to date.
#
#   tools/gera-banco-ir.sh [path of orvik]   (default: build/bin/orvik)
set -eu
raiz=$(cd "$(dirname "$0")/.." && pwd)
orvik=${1:-$raiz/build/bin/orvik}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# Names in the error lines are relative to the source folder.
(cd "$raiz/assets/irdb-src" && "$orvik" ir import . --output "$tmp/irdb")
cp "$tmp"/irdb/*.cds "$raiz/assets/irdb/"
