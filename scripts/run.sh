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
./build/cuotiben-standin --port "$port" --log build/standin.log >build/standin.out 2>&1 &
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
run=(./build/cuotiben --storage build/run-storage --server "http://127.0.0.1:$port" --web "http://127.0.0.1:$port" "$@")
# The sign-in web view will not start its sandbox as root; only then is it switched off.
if [ "$(id -u)" -eq 0 ]; then export QTWEBENGINE_DISABLE_SANDBOX=1; fi
# Without a desktop session there is no secret service: give the app a throw-away one for
# this run (the stored password then lasts for the run only).
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
  run=(dbus-run-session -- bash scripts/with-keyring.sh "${run[@]}")
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display here: the app runs on a virtual one (xvfb-run)." >&2
  dpkg-query -W -f='${Status}' xvfb 2>/dev/null | grep -q "install ok installed" || \
    { apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends xvfb xauth; }
  xvfb-run -a -s "-screen 0 1280x1024x24" "${run[@]}"
else
  "${run[@]}"
fi
