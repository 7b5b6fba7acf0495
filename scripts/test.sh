#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless. The protected-store tests
# need a session bus with an unlocked keyring, so the suite runs inside its own session.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
exec dbus-run-session -- bash scripts/ctest-session.sh "$@"
