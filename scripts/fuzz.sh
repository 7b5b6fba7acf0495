#!/usr/bin/env bash
# Builds the libFuzzer harnesses with clang into build-fuzz/ and runs each one for the given
# number of seconds (default 30) on a copy of its seeds and regression cases, on tmpfs where
# there is one. A crash, a hang (10 s per input) or a file that reads back differently ends
# that harness's run with a failure and leaves the input in build-fuzz/findings/<harness>/:
# mend the fault, then add the input to tests/fuzz/regressions/<harness>/.
#   bash scripts/fuzz.sh [seconds per harness] [harness ...]   (harnesses: reply files)
set -euo pipefail
cd "$(dirname "$0")/.."
root="$(pwd)"
seconds="${1:-30}"
shift || true
harnesses=("$@")
[ ${#harnesses[@]} -gt 0 ] || harnesses=(reply files)
targets=()
for h in "${harnesses[@]}"; do targets+=("fuzz_$h"); done
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DCUOTIBEN_FUZZ=ON >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target "${targets[@]}"
tmp="${TMPDIR:-/tmp}"
[ -d /dev/shm ] && [ -w /dev/shm ] && tmp=/dev/shm
status=0
for h in "${harnesses[@]}"; do
  work="$(mktemp -d "$tmp/cuotiben-fuzz-$h.XXXXXX")"
  mkdir -p "$work/corpus" "$root/build-fuzz/findings/$h"
  cp "$root"/tests/fuzz/seeds/"$h"/* "$work/corpus/"
  cp "$root"/tests/fuzz/regressions/"$h"/* "$work/corpus/" 2>/dev/null || true
  set +e
  (cd "$work" && TMPDIR="$work" "$root/build-fuzz/tests/fuzz/fuzz_$h" -max_total_time="$seconds" -timeout=10 \
     -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$root/build-fuzz/findings/$h/" corpus \
     > "$root/build-fuzz/fuzz_$h.log" 2>&1)
  result=$?
  set -e
  runs="$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$root/build-fuzz/fuzz_$h.log" | grep -o '[0-9]*$' || echo '?')"
  if [ $result -eq 0 ]; then
    echo "fuzz_$h: $runs executions in ${seconds} s, no crash"
  else
    echo "fuzz_$h: FAILED (see build-fuzz/fuzz_$h.log and build-fuzz/findings/$h/)"
    grep -E 'ERROR|SUMMARY|read back differently' -A3 "$root/build-fuzz/fuzz_$h.log" | head -20 || true
    status=1
  fi
  rm -rf "$work"
done
exit $status
