#!/usr/bin/env bash
# Runs one camera suite with a camera source of its own: a GStreamer test picture published
# into the private PipeWire that scripts/with-camera.sh started. A source that has served a few
# camera sessions can stop handing out frames, so no suite inherits one from the suite before.
# The source is stopped by its pid when the suite ends; the suite's exit code is kept. Without
# that PipeWire the suite simply runs (it skips without a camera).
set -uo pipefail
if [ -z "${CUOTIBEN_TEST_CAMERA:-}" ] || ! command -v gst-launch-1.0 >/dev/null; then
  exec "$@"
fi
log=$(mktemp /tmp/cam-source.XXXXXX)
gst-launch-1.0 -q videotestsrc is-live=true pattern=smpte \
  ! video/x-raw,format=YUY2,width=320,height=240,framerate=15/1 \
  ! pipewiresink mode=provide \
    stream-properties="props,media.class=Video/Source,node.description=$CUOTIBEN_TEST_CAMERA" \
  >"$log" 2>&1 &
src=$!
stop() {
  kill "$src" 2>/dev/null
  wait "$src" 2>/dev/null
  # The next suite must not see this source as a second camera.
  for _ in $(seq 100); do
    pw-cli ls Node 2>/dev/null | grep -q "$CUOTIBEN_TEST_CAMERA" || break
    sleep 0.05
  done
  rm -f "$log"
}
trap stop EXIT
# The source is there once PipeWire lists it (10 s at most).
for _ in $(seq 200); do
  pw-cli ls Node 2>/dev/null | grep -q "$CUOTIBEN_TEST_CAMERA" && break
  sleep 0.05
done
"$@"
rc=$?
exit $rc
