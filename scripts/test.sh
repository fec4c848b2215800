#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the
# regular build, the same tests under the address and undefined-behaviour
# sanitizers, the threaded ones under the thread sanitizer, and the fuzz
# runs of the file readers.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/lib/packages.sh
. scripts/lib/mariadb_test_server.sh
. scripts/lib/sanitizers.sh
. scripts/lib/fuzz.sh

ensure_packages
configure_and_build

# The usage-log tests run against a real server of their own.
trap mariadb_test_server_stop EXIT
mariadb_test_server_start || { echo "The MariaDB test server could not be started." >&2; exit 1; }

(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)")
tests/e2e/real_display_run.sh build/corvane build/e2e-artifacts

run_address_sanitized_tests
run_thread_sanitized_tests
run_fuzzing 45
