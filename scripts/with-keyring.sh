#!/usr/bin/env bash
# Runs a command inside the current session bus with a throw-away keyring, unlocked with a
# random password, so the protected store works without asking anybody. Call it under
# dbus-run-session; the keyring is gone when the session ends, and the folders made for it
# when the command ends.
set -euo pipefail
made=()
trap 'rm -rf "${made[@]}"' EXIT
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  XDG_RUNTIME_DIR="$(mktemp -d)"
  made+=("$XDG_RUNTIME_DIR")
fi
export XDG_RUNTIME_DIR
XDG_DATA_HOME="$(mktemp -d)"
made+=("$XDG_DATA_HOME")
export XDG_DATA_HOME
head -c 24 /dev/urandom | base64 | gnome-keyring-daemon --unlock --components=secrets --daemonize >/dev/null 2>&1 || true
"$@"
