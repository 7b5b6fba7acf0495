#!/usr/bin/env bash
# Runs a command inside the current session bus with an unlocked keyring, so the protected
# store works without asking anybody. Call it under dbus-run-session.
#   with-keyring.sh command...             a throw-away keyring, unlocked with a random
#                                          password: gone when the session ends, and the
#                                          folders made for it when the command ends
#   with-keyring.sh --keep DIR command...  the keyring kept in DIR from one run to the next,
#                                          unlocked with a password made once and kept beside
#                                          it (readable by this user only): for a trial only
set -euo pipefail
keep=""
if [ "${1:-}" = "--keep" ]; then
  keep="$2"
  shift 2
fi
made=()
trap 'rm -rf "${made[@]}"' EXIT
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  XDG_RUNTIME_DIR="$(mktemp -d)"
  made+=("$XDG_RUNTIME_DIR")
fi
export XDG_RUNTIME_DIR
if [ -n "$keep" ]; then
  mkdir -p "$keep"
  chmod 700 "$keep"
  XDG_DATA_HOME="$(cd "$keep" && pwd)"
  [ -s "$keep/unlock" ] || (umask 077 && head -c 24 /dev/urandom | base64 >"$keep/unlock")
  unlock="$(cat "$keep/unlock")"
else
  XDG_DATA_HOME="$(mktemp -d)"
  made+=("$XDG_DATA_HOME")
  unlock="$(head -c 24 /dev/urandom | base64)"
fi
export XDG_DATA_HOME
printf '%s\n' "$unlock" | gnome-keyring-daemon --unlock --components=secrets --daemonize >/dev/null 2>&1 || true
"$@"
