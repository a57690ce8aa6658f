#!/bin/sh
# Builds the Debian package from the build folder, checks its contents and
# dependencies, unpacks it into a temporary root and runs the command-line
# programs from there (they must find the shipped library by themselves).
# test_pacote.sh BUILD_DIR CMAKE gui|sem-gui
set -eu
build=$1
cmake=$2
gui=${3:-gui}
cpack="$(dirname "$cmake")/cpack"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
falha() { echo "FALHA: $*" >&2; exit 1; }

"$cpack" -G DEB -B "$tmp/pacote" --config "$build/CPackConfig.cmake" >"$tmp/cpack.log" 2>&1 \
    || { cat "$tmp/cpack.log" >&2; falha "cpack -G DEB"; }
deb=$(ls "$tmp"/pacote/orvik_*.deb)
[ -f "$deb" ] || falha "nenhum orvik_*.deb"

dpkg-deb -c "$deb" | awk '{print $NF}' | sed 's|^\./|/|' >"$tmp/conteudo"
programas="/usr/bin/orvik /usr/bin/orvik-cloud /usr/bin/orvik-central-sim"
[ "$gui" = gui ] && programas="$programas /usr/bin/orvik-config /usr/share/applications/orvik-config.desktop \
    /usr/share/icons/hicolor/256x256/apps/orvik.png"
for f in $programas /usr/lib/libunicodeDll.so \
         /usr/share/man/man1/orvik.1.gz /usr/share/man/man1/orvik-cloud.1.gz \
         /usr/share/man/man1/orvik-central-sim.1.gz \
         /usr/share/bash-completion/completions/orvik \
         /usr/share/orvik/data/geradores.csv /usr/share/orvik/data/icones.csv \
         /usr/share/orvik/demo/projeto_demo.json /usr/share/doc/orvik/README.md; do
    grep -qx "$f" "$tmp/conteudo" || falha "$f não está no pacote"
done
if [ "$gui" = gui ]; then
    grep -q '^/usr/share/orvik/images/.*\.png$' "$tmp/conteudo" || falha "sem as imagens"
fi
# Nothing outside /usr.
if grep -v '^/usr' "$tmp/conteudo" | grep -vqx '/'; then falha "arquivos fora de /usr"; fi

dpkg-deb -f "$deb" Package | grep -qx orvik || falha "nome do pacote"
depende=$(dpkg-deb -f "$deb" Depends)
esperadas="libc6 libqt6core6 libqt6network6 libqt6sql6-sqlite"
[ "$gui" = gui ] && esperadas="$esperadas libqt6widgets6"
for d in $esperadas; do
    echo "$depende" | grep -q "$d" || falha "Depends sem $d: $depende"
done

dpkg-deb -x "$deb" "$tmp/raiz"
unset LD_LIBRARY_PATH
ldd "$tmp/raiz/usr/bin/orvik" | grep 'libunicodeDll' | grep -q "$tmp/raiz/usr/" \
    || falha "orvik não encontra a libunicodeDll.so do pacote: $(ldd "$tmp/raiz/usr/bin/orvik" | grep unicode)"
"$tmp/raiz/usr/bin/orvik" --help >"$tmp/orvik.txt" || falha "orvik --help"
head -1 "$tmp/orvik.txt" | grep -q '^orvik - ' || falha "orvik --help: $(head -1 "$tmp/orvik.txt")"
"$tmp/raiz/usr/bin/orvik-cloud" --help >"$tmp/cloud.txt" || falha "orvik-cloud --help"
head -1 "$tmp/cloud.txt" | grep -q '^Uso:' || falha "orvik-cloud --help: $(head -1 "$tmp/cloud.txt")"
# The installed manual page is the one built from that help.
gzip -dc "$tmp/raiz/usr/share/man/man1/orvik.1.gz" | cmp -s - "$build/share/man/man1/orvik.1" \
    || falha "a página de manual do pacote difere da gerada"
echo "pacote $(basename "$deb"): $(wc -l <"$tmp/conteudo") entradas, conferido"
