#!/usr/bin/env bash
# Fails when a tracked C++ file differs from what clang-format makes of it with the repository's
# .clang-format; prints the lines that differ. Mend with: clang-format -i FILE
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null || {
  echo "check-format: clang-format is not installed (scripts/setup.sh installs it)" >&2
  exit 2
}
if git ls-files -z -- '*.h' '*.cpp' | xargs -0 -r -n 40 -P "$(nproc)" clang-format --dry-run -Werror; then
  echo "check-format: every tracked C++ file matches .clang-format"
else
  echo "check-format: the files above differ from .clang-format" >&2
  exit 1
fi
