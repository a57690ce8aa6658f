#!/bin/bash
# The service's throughput benchmarks, in one run, against a trivial Qt
# HttpServer returning the same bytes (loopback only; every process started
# here is stopped at the end):
#  1. get_tabela_dispositivos of a central with 200 devices (a ~41 KB answer),
#     1 and 16 keep-alive clients, with and without TCP_QUICKACK;
#  2. N sync_device inserts through the service, with 1 and 16 clients,
#     against direct SQLite inserts at the same durability (WAL, synchronous
#     FULL, one transaction per row).
#
# "The same durability": a row counts once it is committed with its WAL
# synced to disk. The yardstick commits every row alone, one after another;
# the service counts a save when its answer arrives, and answers only after
# the commit that holds the save (with several clients one commit may hold
# several clients' saves: the group commit).
#
#   bench/server/bench_servico.sh BUILD_DIR [ORVIK_CLOUD_BINARY] [SECONDS] [INSERTS]
# ORVIK_CLOUD_BINARY defaults to BUILD_DIR/bin/orvik-cloud (another build's
# binary measures the code before a change).
set -euo pipefail
BUILD=$(cd "${1:?build folder}" && pwd)
CLOUD=${2:-$BUILD/bin/orvik-cloud}
SEG=${3:-5}
INSERCOES=${4:-100000}
CARGA=$BUILD/bench/orvik-carga
TRIVIAL=$BUILD/bench/orvik-servidor-trivial
DIRETO=$BUILD/bench/orvik-sqlite-direto
T=$(mktemp -d /tmp/orvik-bench-XXXXXX)
PIDS=()
fim() { for p in "${PIDS[@]}"; do kill "$p" 2>/dev/null || true; done; wait 2>/dev/null || true; rm -rf "$T"; }
trap fim EXIT
export ORVIK_SEED_PASSWORD=bench-senha

# a central with 200 devices
python3 - "$T/projeto.json" <<'PY'
import json, sys
devs = [{"nome": "Dispositivo %d <sala> & cia" % i, "tipo": 3, "versao": "2", "mac": 1000 + i, "icones_id": 7,
         "reconhecido": 1, "animado": 0} for i in range(200)]
json.dump({"usuario": {"nome": "bench"}, "centrais": [{"nome": "Central", "mac": "00-1A-2B-3C-4D-99",
           "dispositivos": devs}]}, open(sys.argv[1], "w"))
PY

envelope() { # operation, parameters (XML)
  printf '<?xml version="1.0" encoding="UTF-8"?><SOAP-ENV:Envelope xmlns:SOAP-ENV="http://schemas.xmlsoap.org/soap/envelope/" xmlns:ns1="urn:orvikvelantra"><SOAP-ENV:Body><ns1:%s>%s</ns1:%s></SOAP-ENV:Body></SOAP-ENV:Envelope>' "$1" "$2" "$1"
}
envelope get_tabela_dispositivos '<user_central_local_id>1</user_central_local_id>' > "$T/tabela.xml"
envelope sync_device '<id>0</id><user_central_local_id>1</user_central_local_id><icones_id>7</icones_id><nome>Dimmer</nome><tipo>3</tipo><versao>2</versao><mac>1201</mac><reconhecido>1</reconhecido><monitoramento>0</monitoramento><animado>0</animado><opc>1</opc>' > "$T/insere.xml"

iniciar_cloud() { # database [serve options...] -> sets URL
  local banco=$1; shift
  [ -e "$banco" ] || "$CLOUD" seed --data-dir "$BUILD/bin/data" --database "$banco" --demo "$T/projeto.json" > /dev/null
  local extra=("$@")
  rm -f "$T/cloud.out" # the address read below is the new process's
  "$CLOUD" --help 2>&1 | grep -q -- --access-log && extra+=(--access-log "$T/acesso.log")
  "$CLOUD" serve --data-dir "$BUILD/bin/data" --listen 127.0.0.1:0 --database "$banco" "${extra[@]}" > "$T/cloud.out" 2>&1 &
  PIDS+=($!)
  for _ in $(seq 100); do grep -q "escutando em" "$T/cloud.out" && break; sleep 0.1; done
  URL=$(grep -o 'escutando em http://[0-9.:]*' "$T/cloud.out" | sed 's/escutando em //')/orviksistema/research/webservice.php
}
medir() { # label url body extra...
  local nome=$1 url=$2 corpo=$3; shift 3
  printf '%-10s ' "$nome"; "$CARGA" --url "$url" --body "$corpo" --seconds "$SEG" "$@"
}

iniciar_cloud "$T/leitura.db"
"$CARGA" --url "$URL" --body "$T/tabela.xml" --user bench --password bench-senha --requests 1 --dump "$T/resposta.xml" > /dev/null
echo "answer: $(stat -c %s "$T/resposta.xml") bytes"
"$TRIVIAL" "$T/resposta.xml" > "$T/trivial.out" &
PIDS+=($!)
for _ in $(seq 50); do grep -q porta "$T/trivial.out" && break; sleep 0.1; done
TURL=http://127.0.0.1:$(awk '{print $2}' "$T/trivial.out")/
for c in 1 16; do
  for q in "" --quickack; do
    medir trivial "$TURL" "$T/tabela.xml" --clients $c $q
    medir service "$URL" "$T/tabela.xml" --clients $c $q --user bench --password bench-senha --min-bytes 30000
  done
done

# the same reads without the answers cache (when this build has one)
if "$CLOUD" --help 2>&1 | grep -q -- --answer-cache-mb; then
  kill "${PIDS[0]}" 2>/dev/null || true
  wait "${PIDS[0]}" 2>/dev/null || true
  iniciar_cloud "$T/leitura.db" --answer-cache-mb 0
  for c in 1 16; do
    medir uncached "$URL" "$T/tabela.xml" --clients $c --quickack --user bench --password bench-senha --min-bytes 30000
  done
  kill "${PIDS[-1]}" 2>/dev/null || true
  wait "${PIDS[-1]}" 2>/dev/null || true
fi

# inserts: through the service (1 and 16 clients, each on a new database),
# then straight into SQLite
for c in 1 16; do
  iniciar_cloud "$T/insercoes-$c.db"
  "$CARGA" --url "$URL" --body "$T/insere.xml" --user bench --password bench-senha --requests 1 > /dev/null
  printf '%-10s ' inserts; "$CARGA" --url "$URL" --body "$T/insere.xml" --user bench --password bench-senha --requests "$INSERCOES" --clients $c --quickack
  M=$(grep -o 'métricas em http://[0-9.:]*/metrics' "$T/cloud.out" | sed 's/métricas em //' || true)
  [ -n "$M" ] && command -v curl > /dev/null && echo "           $(curl -s "$M" | grep -E '^orvik_(saves|save_commits)_total' | tr '\n' ' ')"
  kill "${PIDS[-1]}" 2>/dev/null || true
  wait "${PIDS[-1]}" 2>/dev/null || true
done
"$CLOUD" seed --data-dir "$BUILD/bin/data" --database "$T/direto.db" --demo "$T/projeto.json" > /dev/null
printf '%-10s ' sqlite; "$DIRETO" "$T/direto.db" "$INSERCOES" 1
