#!/usr/bin/env bash
# Installs what is missing, builds, starts the stand-in server on 127.0.0.1 in its state mode
# and runs the app against it:
#   bash scripts/run.sh [--camera] [app options]
# --camera gives the app a test picture as its camera (scripts/with-camera.sh). The pupil's
# files, the stand-in's database (standin.db) and, without a desktop session, the trial
# keyring stay in build/run-storage, so a second run finds everything of the first one;
# deleting that folder starts afresh.
set -euo pipefail
cd "$(dirname "$0")/.."
camera=0
if [ "${1:-}" = "--camera" ]; then
  camera=1
  shift
fi
bash scripts/setup.sh
bash scripts/build.sh
port="${CUOTIBEN_PORT:-8090}"
store=build/run-storage
mkdir -p "$store"
./build/cuotiben-standin --port "$port" --state "$store/standin.db" --log build/standin.log >build/standin.out 2>&1 &
standin=$!
# The stand-in is stopped, and waited for, however this script ends.
trap 'kill "$standin" 2>/dev/null; wait "$standin" 2>/dev/null || true' EXIT
# The app starts once the stand-in listens; a stand-in that cannot (the port taken, say)
# stops the run with its reason.
until grep -q listening build/standin.out; do
  if ! kill -0 "$standin" 2>/dev/null; then
    cat build/standin.out >&2
    echo "run: the stand-in server did not start (CUOTIBEN_PORT picks another port)" >&2
    exit 1
  fi
  sleep 0.05
done
run=(./build/cuotiben --storage "$store" --server "http://127.0.0.1:$port" --web "http://127.0.0.1:$port" "$@")
# The sign-in web view will not start its sandbox as root; only then is it switched off.
if [ "$(id -u)" -eq 0 ]; then export QTWEBENGINE_DISABLE_SANDBOX=1; fi
if [ "$camera" -eq 1 ]; then
  # The camera's private PipeWire has a runtime folder of its own: the desktop's sound
  # server is named, so the app still finds it.
  if [ -z "${PULSE_SERVER:-}" ] && [ -S "${XDG_RUNTIME_DIR:-/nonexistent}/pulse/native" ]; then
    export PULSE_SERVER="unix:$XDG_RUNTIME_DIR/pulse/native"
  fi
  run=(bash scripts/with-camera.sh bash scripts/camera-source.sh "${run[@]}")
fi
# Where the desktop has no secret service (no session at all, or none on its bus, running or
# to be started), the app gets a session of its own with a trial keyring kept in
# build/run-storage/keyring, so the next run signs in as it would on a desktop.
secret_service() {
  [ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || return 1
  for list in ListNames ListActivatableNames; do
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
      "org.freedesktop.DBus.$list" 2>/dev/null | grep -q '"org.freedesktop.secrets"' && return 0
  done
  return 1
}
if ! secret_service; then
  run=(dbus-run-session -- bash scripts/with-keyring.sh --keep "$store/keyring" "${run[@]}")
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display here: the app runs on a virtual one (xvfb-run)." >&2
  dpkg-query -W -f='${Status}' xvfb 2>/dev/null | grep -q "install ok installed" || \
    { apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends xvfb xauth; }
  xvfb-run -a -s "-screen 0 1280x1024x24" "${run[@]}"
else
  "${run[@]}"
fi
