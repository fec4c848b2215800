#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/lib/packages.sh
. scripts/lib/mariadb_test_server.sh
. scripts/lib/fuzz.sh

ensure_packages
configure_and_build

# The usage-log tests run against a real server of their own.
trap mariadb_test_server_stop EXIT
mariadb_test_server_start || { echo "The MariaDB test server could not be started." >&2; exit 1; }

(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)")

run_scenario_fuzz 60
