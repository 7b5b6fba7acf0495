#!/usr/bin/env bash
# Runs a command with a live camera that Qt can see, on a machine without one: a private
# PipeWire with WirePlumber, and a GStreamer test picture published as a video source
# ("TestCam"). Call it under a session bus (WirePlumber needs one). Everything it starts is
# stopped by its pid when the command ends; the command's exit code is kept. Without
# PipeWire the command simply runs without a camera.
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
gst-launch-1.0 -q videotestsrc is-live=true pattern=smpte \
  ! video/x-raw,format=YUY2,width=320,height=240,framerate=15/1 \
  ! pipewiresink mode=provide \
    stream-properties="props,media.class=Video/Source,node.description=TestCam" \
  >"$dir/gst.log" 2>&1 & pids+=($!)
# The source is there once PipeWire lists it (10 s at most).
for _ in $(seq 200); do
  pw-cli ls Node 2>/dev/null | grep -q 'TestCam' && break
  sleep 0.05
done
export CUOTIBEN_TEST_CAMERA=TestCam
"$@"
rc=$?
exit $rc
