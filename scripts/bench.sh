#!/usr/bin/env bash
# Builds the program and runs the report benchmark, the generated hotel's
# benchmark and the many-workstation soak on SQLite and on a PostgreSQL
# server started here (on loopback, in a temporary folder, stopped at the
# end). The report benchmark takes the row counts given (default 10000
# 100000); the hotels' sizes and the soak's length come from the environment
# (the hotel is generated and measured once for each number of rooms: by
# default a small hotel of 50 rooms and one of 500):
#
#   HOTEL_BENCH_ROOMS="50 500 2000" HOTEL_BENCH_DAYS=365 HOTEL_SOAK_SECONDS=180 bash scripts/bench.sh [rows ...]
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/common.sh
install_packages "${APP_PACKAGES[@]}" postgresql

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(jobs)" --target bench_report bench_hotel hotel_soak
read -r -a ROOMS <<<"${HOTEL_BENCH_ROOMS:-50 500}"
DAYS=${HOTEL_BENCH_DAYS:-365}
SOAK_SECONDS=${HOTEL_SOAK_SECONDS:-180}

ROWS=("$@")
[ ${#ROWS[@]} -gt 0 ] || ROWS=(10000 100000)

./build/bench/bench_report "${ROWS[@]}"
HOTELDIR=$(mktemp -d /tmp/hotel-bench.XXXXXX)
for rooms in "${ROOMS[@]}"; do
  ./build/bench/bench_hotel --rooms "$rooms" --days "$DAYS" --file "$HOTELDIR/hotel.db"
done
rm -rf "$HOTELDIR"
./build/bench/hotel_soak --seconds "$SOAK_SECONDS"

PGBIN=$(ls -d /usr/lib/postgresql/*/bin | sort -V | tail -n 1)
PGDIR=$(mktemp -d /tmp/hotel-pgbench.XXXXXX)
PGPORT=$(( 20000 + RANDOM % 20000 ))
pg() {
  if [ "$(id -u)" -eq 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi
}
if [ "$(id -u)" -eq 0 ]; then
  id postgres >/dev/null 2>&1 || useradd --system --no-create-home --shell /usr/sbin/nologin postgres
  chown postgres "$PGDIR"
  PGSUPER=postgres
else
  PGSUPER=$(id -un)
fi
stop_pg() {
  pg "$PGBIN/pg_ctl" -D "$PGDIR/data" -m immediate stop >/dev/null 2>&1 || true
  rm -rf "$PGDIR"
}
trap stop_pg EXIT
pg "$PGBIN/initdb" -D "$PGDIR/data" -A trust -U "$PGSUPER" --no-sync -E UTF8 >"$PGDIR/initdb.log"
pg "$PGBIN/pg_ctl" -D "$PGDIR/data" -l "$PGDIR/server.log" -w \
  -o "-k $PGDIR -p $PGPORT -c listen_addresses=127.0.0.1 -c fsync=off" start >/dev/null
pg psql -h 127.0.0.1 -p "$PGPORT" -U "$PGSUPER" -d postgres -v ON_ERROR_STOP=1 -q \
  -c "CREATE ROLE hotel LOGIN" -c "CREATE DATABASE hotel_bench OWNER hotel" \
  -c "CREATE DATABASE hotel_soak OWNER hotel"

HOTEL_TEST_PG_HOST=127.0.0.1 HOTEL_TEST_PG_PORT=$PGPORT HOTEL_TEST_PG_DATABASE=hotel_bench HOTEL_TEST_PG_USER=hotel \
  ./build/bench/bench_report --postgres "${ROWS[@]}"
export HOTEL_TEST_PG_HOST=127.0.0.1 HOTEL_TEST_PG_PORT=$PGPORT HOTEL_TEST_PG_DATABASE=hotel_bench HOTEL_TEST_PG_USER=hotel
for rooms in "${ROOMS[@]}"; do
  ./build/bench/bench_hotel --postgres --rooms "$rooms" --days "$DAYS"
done
# The soak restarts the server once while the workstations work.
if [ "$(id -u)" -eq 0 ]; then AS_PG="runuser -u postgres --"; else AS_PG=""; fi
./build/bench/hotel_soak --postgres --database hotel_soak --seconds "$SOAK_SECONDS" \
  --restart "$AS_PG $PGBIN/pg_ctl -D $PGDIR/data -l $PGDIR/server.log -w -m fast restart >/dev/null"
