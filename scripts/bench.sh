#!/usr/bin/env bash
# Installs what is missing, builds, and runs the benchmarks: the in-process figures
# (cuotiben-bench; suite names such as BenchLists after the command pick suites), then the
# start from outside under a private Xvfb (cuotiben-startbench). Inside a session bus with a
# throw-away keyring, as the app meets one on a desktop. Every figure prints with its
# reference and their ratio; only ratios count on a shared machine.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
exec dbus-run-session -- bash scripts/with-keyring.sh bash -c \
  './build/tests/cuotiben-bench "$@" && ./build/tests/cuotiben-startbench ${CUOTIBEN_START_RUNS:+--runs $CUOTIBEN_START_RUNS}' bench "$@"
