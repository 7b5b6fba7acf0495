#!/usr/bin/env bash
# Runs a command inside the current session bus with a throw-away keyring, unlocked with a
# random password, so the protected store works without asking anybody. Call it under
# dbus-run-session; the keyring is gone when the session ends.
set -euo pipefail
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
export XDG_DATA_HOME="$(mktemp -d)"
head -c 24 /dev/urandom | base64 | gnome-keyring-daemon --unlock --components=secrets --daemonize >/dev/null 2>&1 || true
exec "$@"
