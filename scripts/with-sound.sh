#!/usr/bin/env bash
# Runs a command with a private PulseAudio server (a null sink and a microphone that records
# what the sink plays), so the suites play and record real sound without a sound card. The
# server and its helper are stopped by their pids when the command ends; the exit code is
# the command's. Without pulseaudio installed the command runs without sound devices.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
if ! command -v pulseaudio >/dev/null || ! command -v pactl >/dev/null || ! command -v parec >/dev/null; then
  echo "with-sound: no pulseaudio here, running without sound devices" >&2
  exec "$@"
fi
dir="$(mktemp -d /tmp/cuotiben-sound.XXXXXX)"
mkdir -m 700 "$dir/runtime" "$dir/home"
export XDG_RUNTIME_DIR="$dir/runtime" PULSE_RUNTIME_PATH="$dir/runtime/pulse"
export PULSE_SERVER="unix:$dir/runtime/pulse/native"
pa="" keep=""
stop() {
  # The reader first, so it does not see its server go; both reaped here by their parent (an
  # orphaned daemon can wait seconds for init to reap it).
  if [ -n "$keep" ]; then kill "$keep" 2>/dev/null; wait "$keep" 2>/dev/null; fi
  if [ -n "$pa" ]; then kill "$pa" 2>/dev/null; wait "$pa" 2>/dev/null; fi
  rm -rf "$dir"
}
trap stop EXIT
HOME="$dir/home" pulseaudio --daemonize=no --exit-idle-time=-1 --realtime=no --high-priority=no -n -F "$here/sound-server.pa" \
  --log-target=file:"$dir/pulse.log" 2>/dev/null &
pa=$!
for _ in $(seq 200); do
  pactl info >/dev/null 2>&1 && break
  kill -0 "$pa" 2>/dev/null || break
  sleep 0.05
done
if ! pactl info >/dev/null 2>&1; then
  echo "with-sound: the sound server did not start:" >&2
  cat "$dir/pulse.log" >&2 2>/dev/null
  exit 1
fi
# A reader with 20 ms latency keeps the null sink close to real time once it runs.
parec --latency-msec=20 -d nullmic >/dev/null &
keep=$!
pactl suspend-sink null 0
"$@"
