#!/usr/bin/env bash
# Runs clang-tidy with the repository's .clang-tidy over the app's code (the system folders,
# App_Morvel and main.cpp), one file a job on every core, and fails on any finding. It reads
# the compile commands of a configured build: build/ unless CUOTIBEN_BUILD_DIR names another
# (scripts/build.sh makes build/). Extra arguments go to run-clang-tidy, e.g. a file pattern:
#   bash scripts/check-tidy.sh 'Net/Net_Main\.cpp$'
set -euo pipefail
cd "$(dirname "$0")/.."
build="${CUOTIBEN_BUILD_DIR:-build}"
if ! command -v run-clang-tidy >/dev/null; then
  echo "check-tidy: run-clang-tidy is not installed (scripts/setup.sh installs it)" >&2
  exit 2
fi
if [ ! -f "$build/compile_commands.json" ]; then
  echo "check-tidy: $build/compile_commands.json is missing (configure first: bash scripts/build.sh)" >&2
  exit 2
fi
files="^$PWD/((Platform|Basic|Var|Data|Ass|Local|Net|Face|Show)/.*|App_Morvel|main)\.cpp\$"
[ $# -gt 0 ] && files="$*"
log=$(mktemp)
trap 'rm -f "$log"' EXIT
# run-clang-tidy prints each file's command line and its findings; only the findings matter.
if run-clang-tidy -p "$build" -j "$(nproc)" -quiet "$files" >"$log" 2>&1; then
  echo "check-tidy: no finding"
else
  grep -vE '^(clang-tidy(-[0-9]+)? |[0-9]+ warnings? (and [0-9]+ errors? )?generated\.|Suppressed [0-9]+ warnings|Use -header-filter|Running clang-tidy)' "$log" >&2 || true
  echo "check-tidy: clang-tidy found the faults above (.clang-tidy says which checks run)" >&2
  exit 1
fi
