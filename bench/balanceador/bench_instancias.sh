#!/bin/bash
# Throughput of 1, 2 and 4 orvik-cloud instances on one PostgreSQL database
# behind nginx (the shipped limits and proxying), with the ratio to one
# instance; and one instance straight, without nginx, for reference. Reads of
# a central with 200 devices (get_tabela_dispositivos, ~33 KB) and of the
# small model catalogue (get_tabela_gerador), and device inserts (sync_device,
# PostgreSQL with its default durability). A private PostgreSQL server and
# nginx in a temporary folder, loopback only; everything started here is
# stopped at the end.
#
#   bench/balanceador/bench_instancias.sh BUILD_DIR [SECONDS] [CLIENTS] [THREADS_PER_INSTANCE]
set -euo pipefail
BUILD=$(cd "${1:?build folder}" && pwd)
SEG=${2:-5}
CLIENTES=${3:-32}
THREADS=${4:-2}
SRC=$(cd "$(dirname "$0")/../.." && pwd)
CLOUD=$BUILD/bin/orvik-cloud
CARGA=$BUILD/bench/orvik-carga
PGBIN=$(ls -d /usr/lib/postgresql/*/bin | sort -V | tail -1)
NGINX=$(command -v nginx || echo /usr/sbin/nginx)
for p in "$CLOUD" "$CARGA" "$PGBIN/initdb" "$NGINX"; do
  [ -x "$p" ] || { echo "bench_instancias: $p is missing" >&2; exit 2; }
done
T=$(mktemp -d /tmp/orvik-bench-lb-XXXXXX)
chmod 755 "$T"
PIDS=()
como_pg() { if [ "$(id -u)" = 0 ]; then runuser -u nobody -- "$@"; else "$@"; fi; }
parar_instancias() { for p in "${PIDS[@]}"; do kill "$p" 2>/dev/null || true; done; wait "${PIDS[@]}" 2>/dev/null || true; PIDS=(); }
fim() {
  [ -f "$T/nginx.pid" ] && kill "$(cat "$T/nginx.pid")" 2>/dev/null || true
  parar_instancias
  [ -d "$T/pg/dados" ] && como_pg "$PGBIN/pg_ctl" -D "$T/pg/dados" stop -m fast > /dev/null 2>&1 || true
  rm -rf "$T"
}
trap fim EXIT
porta() { python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'; }
export ORVIK_SEED_PASSWORD=bench-senha

# PostgreSQL (as nobody when run as root: it refuses root)
mkdir "$T/pg"
[ "$(id -u)" = 0 ] && chown nobody "$T/pg"
como_pg "$PGBIN/initdb" -D "$T/pg/dados" -U orvik -A trust -E UTF8 --no-sync --no-instructions > "$T/initdb.log"
PGPORT=$(porta)
como_pg "$PGBIN/pg_ctl" -D "$T/pg/dados" -l "$T/pg/log" -w -o "-p $PGPORT -k $T/pg -c listen_addresses=127.0.0.1 -c max_connections=300" start > /dev/null
psql -h 127.0.0.1 -p "$PGPORT" -U orvik -d postgres -qc "CREATE DATABASE bench"
DB=postgresql://orvik@127.0.0.1:$PGPORT/bench

python3 - "$T/projeto.json" <<'PY'
import json, sys
devs = [{"nome": "Dispositivo %d <sala> & cia" % i, "tipo": 3, "versao": "2", "mac": 1000 + i, "icones_id": 7,
         "reconhecido": 1} for i in range(200)]
json.dump({"usuario": {"nome": "bench"}, "centrais": [{"nome": "Central", "mac": "00-1A-2B-3C-4D-99",
           "dispositivos": devs}]}, open(sys.argv[1], "w"))
PY
"$CLOUD" seed --database "$DB" --demo "$T/projeto.json" > /dev/null
envelope() { # operation, parameters (XML)
  printf '<?xml version="1.0" encoding="UTF-8"?><SOAP-ENV:Envelope xmlns:SOAP-ENV="http://schemas.xmlsoap.org/soap/envelope/" xmlns:ns1="urn:orvikvelantra"><SOAP-ENV:Body><ns1:%s>%s</ns1:%s></SOAP-ENV:Body></SOAP-ENV:Envelope>' "$1" "$2" "$1"
}
UCL=$(psql -h 127.0.0.1 -p "$PGPORT" -U orvik -d bench -tAc "SELECT min(id) FROM user_central_local")
envelope get_tabela_dispositivos "<user_central_local_id>$UCL</user_central_local_id>" > "$T/tabela.xml"
envelope get_tabela_gerador '<nulo>0</nulo>' > "$T/gerador.xml"
envelope sync_device "<id>0</id><user_central_local_id>$UCL</user_central_local_id><icones_id>7</icones_id><nome>Dimmer</nome><tipo>3</tipo><versao>2</versao><mac>1201</mac><reconhecido>1</reconhecido><monitoramento>0</monitoramento><animado>0</animado><opc>1</opc>" > "$T/insere.xml"

iniciar_instancias() { # count -> PORTAS
  PORTAS=()
  for i in $(seq "$1"); do
    local p
    p=$(porta)
    "$CLOUD" serve --listen 127.0.0.1:"$p" --database "$DB" --threads "$THREADS" --access-log none > "$T/cloud-$i.out" 2>&1 &
    PIDS+=($!)
    PORTAS+=("$p")
  done
  for i in $(seq "$1"); do
    for _ in $(seq 100); do grep -q "escutando em" "$T/cloud-$i.out" && break; sleep 0.1; done
    grep -q "escutando em" "$T/cloud-$i.out" || { cat "$T/cloud-$i.out" >&2; exit 1; }
  done
}
iniciar_nginx() {
  NPORTA=$(porta)
  local servidores="" u=""
  for p in "${PORTAS[@]}"; do servidores+="server 127.0.0.1:$p max_fails=2 fail_timeout=5s; "; done
  [ "$(id -u)" = 0 ] && u="user nobody nogroup;"
  cat > "$T/nginx.conf" <<CONF
worker_processes 4;
pid $T/nginx.pid;
error_log $T/nginx-error.log warn;
$u
events { worker_connections 4096; }
http {
    access_log off;
    client_body_temp_path $T/corpo; proxy_temp_path $T/proxy; fastcgi_temp_path $T/fastcgi;
    uwsgi_temp_path $T/uwsgi; scgi_temp_path $T/scgi;
    upstream orvik_cloud { least_conn; $servidores keepalive 64; }
    server {
        listen 127.0.0.1:$NPORTA;
        include $SRC/server/deploy/nginx/orvik-limites.conf;
        location / { include $SRC/server/deploy/nginx/orvik-proxy.conf; }
    }
}
CONF
  "$NGINX" -p "$T" -c "$T/nginx.conf" -e "$T/nginx-error.log"
  for _ in $(seq 50); do [ -f "$T/nginx.pid" ] && break; sleep 0.1; done
}
parar_nginx() { kill "$(cat "$T/nginx.pid")"; for _ in $(seq 50); do [ -f "$T/nginx.pid" ] || break; sleep 0.1; done; }
medir() { # url body min-bytes -> prints the load client's line, sets RATE
  local linha
  "$CARGA" --url "$1" --body "$2" --user bench --password bench-senha --requests 50 --min-bytes "$3" > /dev/null
  linha=$("$CARGA" --url "$1" --body "$2" --user bench --password bench-senha --clients "$CLIENTES" --seconds "$SEG" --min-bytes "$3")
  echo "$linha"
  RATE=$(sed -n 's/.*rate=\([0-9]*\).*/\1/p' <<< "$linha")
}
CAMINHO=/orviksistema/research/webservice.php
echo "clients=$CLIENTES threads per instance=$THREADS seconds=$SEG cores=$(nproc)"
for corpo in tabela gerador insere; do
  minimo=30000; [ $corpo = gerador ] && minimo=1000; [ $corpo = insere ] && minimo=100
  iniciar_instancias 1
  printf '%-8s %-14s ' $corpo "1 direct"; medir "http://127.0.0.1:${PORTAS[0]}$CAMINHO" "$T/$corpo.xml" $minimo
  parar_instancias
  BASE=0
  for n in 1 2 4; do
    iniciar_instancias $n
    iniciar_nginx
    printf '%-8s %-14s ' $corpo "$n via nginx"; medir "http://127.0.0.1:$NPORTA$CAMINHO" "$T/$corpo.xml" $minimo
    [ $n = 1 ] && BASE=$RATE
    printf '%-8s %-14s ratio to one instance: %s\n' $corpo "$n via nginx" "$(python3 -c "print(round($RATE / max($BASE, 1), 2))")"
    parar_nginx
    parar_instancias
  done
done
