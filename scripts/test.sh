#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/lib/packages.sh

ensure_packages
configure_and_build

cd build
QT_QPA_PLATFORM=offscreen ctest --output-on-failure
