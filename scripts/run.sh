#!/usr/bin/env bash
# Installs what is missing, builds, starts the stand-in server on 127.0.0.1 and runs the
# app against it. Storage stays in build/run-storage, so a second run finds the pupil of
# the first one.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
port="${CUOTIBEN_PORT:-8090}"
mkdir -p build/run-storage
./build/cuotiben-standin --port "$port" --log build/standin.log &
standin=$!
trap 'kill "$standin" 2>/dev/null || true' EXIT
sleep 0.5
./build/cuotiben --storage build/run-storage --server "http://127.0.0.1:$port" --web "http://127.0.0.1:$port" "$@"
