#!/usr/bin/env bash
# Builds everything with the address and undefined-behaviour checks into build-san/ and runs
# the whole suite there, in the same session as the plain suite (arguments go to ctest, e.g.
# -R tst_name). A report from the checks fails the test it comes from. Leaks that come from
# the platform's own libraries, not from this code, are suppressed in tests/sanitize/lsan.supp.
# Installs nothing: scripts/setup.sh has been run.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$(pwd)"
cmake -S . -B build-san -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCUOTIBEN_SANITIZE=ON >/dev/null
cmake --build build-san -j"$(nproc)"
export ASAN_OPTIONS="detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1:halt_on_error=1:abort_on_error=0"
export LSAN_OPTIONS="suppressions=$root/tests/sanitize/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export CUOTIBEN_BUILD_DIR=build-san
# Each program under the checks takes several times its usual memory: fewer at once.
exec dbus-run-session -- bash scripts/ctest-session.sh -j"${CUOTIBEN_TEST_JOBS:-8}" "$@"
