#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole test suite,
# once on SQLite and once on PostgreSQL. The PostgreSQL server is started here,
# on loopback in a temporary folder, and stopped at the end.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/common.sh
install_packages "${APP_PACKAGES[@]}" "${TEST_PACKAGES[@]}"

report_disk "before the build"
configure_checked_build
cmake --build build -j"$(jobs)"

PGBIN=$(ls -d /usr/lib/postgresql/*/bin | sort -V | tail -n 1)
PGDIR=$(mktemp -d /tmp/hotel-pg.XXXXXX)
PGPORT=$(( 20000 + RANDOM % 20000 ))
pg() {
  if [ "$(id -u)" -eq 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi
}
if [ "$(id -u)" -eq 0 ]; then
  # initdb refuses to run as root: the server runs as the postgres user.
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
  -o "-k $PGDIR -p $PGPORT -c listen_addresses=127.0.0.1 -c fsync=off -c max_connections=300 -c autovacuum=off" start >/dev/null
psql_super() { pg psql -h 127.0.0.1 -p "$PGPORT" -U "$PGSUPER" -v ON_ERROR_STOP=1 -q "$@"; }
# The tests work as an ordinary owner of their database, as a hotel's would;
# they may create databases, so that each test's is a copy of one prepared per
# run (tests/support/testdb.h).
psql_super -d postgres -c "CREATE ROLE hotel LOGIN CREATEDB" -c "CREATE DATABASE hotel_test OWNER hotel"
psql_super -d hotel_test -c "CREATE EXTENSION citext"
# What a replica's session does to the rows (its triggers passed by) is one
# of the ways the kept day sums are tested against; the role may set it here,
# on the test server alone.
psql_super -d postgres -c "GRANT SET ON PARAMETER session_replication_role TO hotel"

export HOTEL_TEST_PG_HOST=127.0.0.1 HOTEL_TEST_PG_PORT=$PGPORT HOTEL_TEST_PG_DATABASE=hotel_test HOTEL_TEST_PG_USER=hotel
ctest --test-dir build --output-on-failure -j"$(jobs)" "$@"

# Every test program and the soak again, under the sanitizers (common.sh),
# on both databases: a report, a leak among them, fails the run. A tree of
# its own, of those programs only (the benchmarks' left out: their figures
# mean nothing under the sanitizers, and the checked build runs them).
# Its programs run as many at once as the memory holds (common.sh). On CI
# the checked build's tree, its suite passed, is removed first: the two
# trees of test programs together take some 20 GB, more than a CI machine's
# disk has always had free.
if [ -n "${CI:-}" ]; then
  rm -rf build
fi
report_disk "before the sanitizers' build"
configure_sanitizer_build
mapfile -t sanitized < <(sanitized_programs)
cmake --build build-sanitize -j"$(jobs)" --target "${sanitized[@]}"
export_sanitizer_options
ctest --test-dir build-sanitize --output-on-failure -j"$(sanitized_jobs)" -E '^bench_'
