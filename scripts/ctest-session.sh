#!/usr/bin/env bash
# Inside a fresh session bus, with the tests' own sound server and a throw-away keyring: run the suite
# of the build in CUOTIBEN_BUILD_DIR (build/ unless set).
set -euo pipefail
cd "$(dirname "$0")/.."
export CUOTIBEN_KEYRING=1
exec bash scripts/with-sound.sh bash scripts/with-keyring.sh bash scripts/with-camera.sh ctest --test-dir "${CUOTIBEN_BUILD_DIR:-build}" --output-on-failure -j"$(nproc)" "$@"
