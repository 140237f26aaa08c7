#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it on the embedded
# database (created on the first start; nothing to configure). Arguments are
# passed to the program (see README: --settings, --driver, ...).
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/common.sh
install_packages "${APP_PACKAGES[@]}"
cmake -S . -B build-app -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHOTEL_BUILD_TESTS=OFF >/dev/null
cmake --build build-app -j"$(jobs)" --target hotel
exec build-app/src/hotel "$@"
