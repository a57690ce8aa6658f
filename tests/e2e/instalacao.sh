#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks that the installed
# programs run and find their pictures, catalogues and libraries there.
# Usage: instalacao.sh BUILD_DIR PROBE_EXECUTABLE
set -uo pipefail
BUILD="$1"
SONDA="$2"
PREFIX="$(mktemp -d /tmp/orvik-install.XXXXXX)"
FORA="$(mktemp -d /tmp/orvik-fora.XXXXXX)"
trap 'rm -rf "$PREFIX" "$FORA"' EXIT
falhas=0
falha() { echo "FALHOU: $*"; falhas=$((falhas + 1)); }
ok() { echo "ok: $*"; }

if ! cmake --install "$BUILD" --prefix "$PREFIX" >"$FORA/install.log" 2>&1; then
  cat "$FORA/install.log"
  echo "FALHOU: cmake --install"
  exit 1
fi
ok "cmake --install em $PREFIX"

# Files where users and desktops expect them.
for f in bin/orvik-config bin/orvik bin/orvik-cloud bin/orvik-central-sim; do
  [[ -x "$PREFIX/$f" ]] && ok "$f" || falha "$f não instalado ou não executável"
done
for f in lib/libunicodeDll.so share/orvik/images/splash.png share/orvik/images/fundo_pagina.png \
         share/orvik/icons/central.png share/orvik/data/geradores.csv share/orvik/data/icones.csv \
         share/orvik/demo/projeto_demo.json share/applications/orvik-config.desktop \
         share/icons/hicolor/256x256/apps/orvik.png; do
  [[ -s "$PREFIX/$f" ]] && ok "$f" || falha "$f ausente"
done

# Every picture the build rendered is installed, and every icon the catalogue names.
n_build=$(ls "$BUILD"/bin/images/*.png | wc -l)
n_inst=$(ls "$PREFIX"/share/orvik/images/*.png 2>/dev/null | wc -l)
[[ "$n_inst" -eq "$n_build" && "$n_inst" -gt 40 ]] && ok "$n_inst imagens" || falha "imagens: $n_inst instaladas, $n_build no build"
faltam=0
while IFS=";" read -r id nome arquivo resto; do
  [[ "$id" =~ ^[0-9]+$ ]] || continue
  arquivo="${arquivo//\"/}"
  [[ -z "$arquivo" ]] && continue
  [[ -s "$PREFIX/share/orvik/icons/$arquivo" ]] || { echo "  ícone ausente: $arquivo"; faltam=$((faltam + 1)); }
done <"$PREFIX/share/orvik/data/icones.csv"
[[ $faltam -eq 0 ]] && ok "ícones do catálogo" || falha "$faltam ícones do catálogo ausentes"

# The desktop entry names the installed program and icon.
d="$PREFIX/share/applications/orvik-config.desktop"
grep -qx 'Exec=orvik-config' "$d" && grep -qx 'Icon=orvik' "$d" && grep -qx 'Type=Application' "$d" \
  && ok "entrada da área de trabalho" || falha "entrada da área de trabalho incompleta"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$d" && ok "desktop-file-validate" || falha "desktop-file-validate"
fi
tam=$(python3 -c 'import struct,sys; d=open(sys.argv[1],"rb").read(24); print("%dx%d" % struct.unpack(">II", d[16:24]))' \
      "$PREFIX/share/icons/hicolor/256x256/apps/orvik.png" 2>/dev/null)
[[ "$tam" == "256x256" ]] && ok "ícone 256x256" || falha "ícone do programa tem $tam"

# Installed programs resolve every library and none points back into the build tree.
for f in "$PREFIX"/bin/*; do
  if ldd "$f" | grep -q 'not found'; then falha "$(basename "$f"): biblioteca não encontrada"; ldd "$f" | grep 'not found'; fi
  if readelf -d "$f" | grep -E 'R(UN)?PATH' | grep -qF "$BUILD"; then falha "$(basename "$f") aponta para o build"; fi
done
ok "bibliotecas dos programas"

# The programs start from the installed folder (run from elsewhere, no data overrides).
unset ORVIK_DATA_DIR ORVIK_BUILD_DIR
cd "$FORA"
saida=$("$PREFIX/bin/orvik-cloud" --help 2>&1); rc=$?
[[ $rc -eq 0 && "$saida" == *"orvik-cloud serve"* ]] && ok "orvik-cloud --help" || falha "orvik-cloud --help ($rc): $saida"
saida=$("$PREFIX/bin/orvik-central-sim" --help 2>&1); rc=$?
[[ $rc -eq 0 && "$saida" == *"--address"* ]] && ok "orvik-central-sim --help" || falha "orvik-central-sim --help ($rc): $saida"
saida=$("$PREFIX/bin/orvik" --help 2>&1); rc=$?
[[ $rc -eq 0 && -n "$saida" ]] && ok "orvik --help" || falha "orvik --help ($rc): $saida"

# The installed service creates its database with the installed catalogues.
export ORVIK_SEED_PASSWORD="inst-$RANDOM-$RANDOM"
saida=$("$PREFIX/bin/orvik-cloud" seed --database "$FORA/cloud.db" \
        --demo "$PREFIX/share/orvik/demo/projeto_demo.json" 2>&1); rc=$?
[[ $rc -eq 0 ]] && ok "orvik-cloud seed: $saida" || falha "orvik-cloud seed ($rc): $saida"
n_ger=$(sqlite3 "$FORA/cloud.db" 'select count(*) from gerador' 2>/dev/null)
n_csv=$(grep -cE '^[0-9]+;' "$PREFIX/share/orvik/data/geradores.csv")
[[ -n "$n_ger" && "$n_ger" -eq "$n_csv" && "$n_ger" -gt 0 ]] && ok "catálogo de modelos: $n_ger" \
  || falha "catálogo de modelos: banco $n_ger, arquivo $n_csv"
n_ico=$(sqlite3 "$FORA/cloud.db" 'select count(*) from icones' 2>/dev/null)
[[ -n "$n_ico" && "$n_ico" -gt 0 ]] && ok "catálogo de ícones: $n_ico" || falha "catálogo de ícones vazio"

# A program in the installed bin/ finds the installed data folders and its pictures load.
cp "$SONDA" "$PREFIX/bin/orvik-sonda-dados"
while read -r pasta caminho n carregam; do
  case "$pasta" in
    images|icons)
      [[ "$caminho" == "$PREFIX/share/orvik/$pasta" && "$n" -gt 0 && "$n" -eq "$carregam" ]] \
        && ok "$pasta em $caminho ($carregam imagens)" || falha "$pasta: $caminho, $carregam de $n imagens";;
    data)
      [[ "$caminho" == "$PREFIX/share/orvik/data" ]] && ok "data em $caminho" || falha "data: $caminho";;
  esac
done < <("$PREFIX/bin/orvik-sonda-dados")
# In the build tree the folders beside the executable win.
cp "$SONDA" "$BUILD/bin/orvik-sonda-dados.tmp"
"$BUILD/bin/orvik-sonda-dados.tmp" | grep -q "^images $(cd "$BUILD/bin/images" && pwd -P) " \
  && ok "no build: bin/images" || falha "no build, as imagens não vêm de bin/images"
rm -f "$BUILD/bin/orvik-sonda-dados.tmp"

# The desktop program starts from the installed tree and keeps running (offscreen).
QT_QPA_PLATFORM=offscreen ORVIK_SERVER=http://127.0.0.1:9 ORVIK_DISCOVERY_ADDRESS=127.255.255.255 \
  "$PREFIX/bin/orvik-config" >"$FORA/config.log" 2>&1 &
pid=$!
sleep 3
if kill -0 "$pid" 2>/dev/null; then
  ok "orvik-config iniciou"
  kill "$pid"; wait "$pid" 2>/dev/null
else
  wait "$pid"; falha "orvik-config terminou ao iniciar ($?)"; cat "$FORA/config.log"
fi
grep -i "não encontr\|cannot\|could not\|failed to load" "$FORA/config.log" && falha "orvik-config avisou de arquivos ausentes"

[[ $falhas -eq 0 ]] && echo "instalação: tudo certo" || echo "instalação: $falhas falhas"
exit $((falhas > 0))
