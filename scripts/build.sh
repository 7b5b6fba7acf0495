#!/usr/bin/env bash
# Configures and builds everything into build/. CUOTIBEN_WERROR=ON (as CI builds) makes a
# warning stop the build; unset, build/ keeps what it was configured with.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo ${CUOTIBEN_WERROR:+-DCUOTIBEN_WERROR="$CUOTIBEN_WERROR"} >/dev/null
cmake --build build -j"$(nproc)"
