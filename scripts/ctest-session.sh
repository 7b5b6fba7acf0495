#!/usr/bin/env bash
# Inside a fresh session bus: unlock a throw-away keyring, then run the suite.
set -euo pipefail
cd "$(dirname "$0")/.."
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
export HOME_KEYRING_DIR="$(mktemp -d)"
export XDG_DATA_HOME="$HOME_KEYRING_DIR"
# The password only guards the throw-away keyring of this test session.
eval "$(printf 'cuotiben-test' | gnome-keyring-daemon --unlock --components=secrets --daemonize)" || true
export CUOTIBEN_KEYRING=1
ctest --test-dir build --output-on-failure -j"$(nproc)" "$@"
