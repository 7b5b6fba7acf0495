#!/usr/bin/env bash
# Runs a command with a live camera that Qt can see, on a machine without one: a private
# PipeWire with WirePlumber; each camera suite publishes its own GStreamer test picture into it
# as a video source named "TestCam" (scripts/camera-source.sh). Call it under a session bus
# (WirePlumber needs one). Everything it starts is stopped by its pid when the command ends;
# the command's exit code is kept. Without PipeWire the command simply runs without a camera.
set -uo pipefail
if ! command -v pipewire >/dev/null || ! command -v wireplumber >/dev/null || ! command -v gst-launch-1.0 >/dev/null \
   || [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
  exec "$@"
fi
dir=$(mktemp -d /tmp/cam-test.XXXXXX)
mkdir -m 700 "$dir/runtime"
pids=()
stop() {
  for ((i=${#pids[@]}-1; i>=0; i--)); do kill "${pids[i]}" 2>/dev/null; done
  for p in "${pids[@]}"; do wait "$p" 2>/dev/null; done
  rm -rf "$dir"
}
trap stop EXIT
export XDG_RUNTIME_DIR="$dir/runtime" PIPEWIRE_RUNTIME_DIR="$dir/runtime"
pipewire >"$dir/pipewire.log" 2>&1 & pids+=($!)
for _ in $(seq 200); do [ -S "$dir/runtime/pipewire-0" ] && break; sleep 0.05; done
wireplumber >"$dir/wireplumber.log" 2>&1 & pids+=($!)
export CUOTIBEN_TEST_CAMERA=TestCam
"$@"
rc=$?
exit $rc
