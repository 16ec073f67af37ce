#!/usr/bin/env bash
# The long robustness run: the kill tests' figures and a monkey campaign of many seeds over the
# test build (the kill child and the test backends live there). Prints "NAME VALUE UNIT" lines.
#
#   bench/robustness.sh [RUNS]
#
# RUNS monkey runs (default OQ_MONKEY_RUNS, else 10) of OQ_MONKEY_RUN_ACTIONS actions each (default
# 10,000), each with a seed of its own. A run that fails (a broken invariant, a crash, or no end
# within half an hour) is named by its seed first, and its whole log is kept in OQ_MONKEY_LOGS
# (default bench-results/monkey) as seed-SEED.log; OQ_MONKEY_SEED and OQ_MONKEY_ACTIONS replay it.
set -uo pipefail
cd "$(dirname "$0")/.."
build=${OQ_ROBUSTNESS_BUILD:-build-robustness}
runs=${1:-${OQ_MONKEY_RUNS:-10}}
per_run=${OQ_MONKEY_RUN_ACTIONS:-10000}
logs=${OQ_MONKEY_LOGS:-bench-results/monkey}
if ! [[ $runs =~ ^[0-9]+$ && $per_run =~ ^[0-9]+$ ]]; then
  echo "usage: $0 [RUNS]   (RUNS and OQ_MONKEY_RUN_ACTIONS are whole numbers)" >&2
  exit 2
fi
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DOQ_BUILD_TESTS=ON "${launcher[@]}" \
  >/dev/null
cmake --build "$build" -j"$(nproc)" --target test_robustness >/dev/null
export QT_QPA_PLATFORM=offscreen
tests="$build/tests/test_robustness"
"$tests" --gtest_filter='KillTest.*' 2>/dev/null | grep -E '^kill_[a-z_]+ [0-9]+ [a-z]+$'
mkdir -p "$logs"
log=$(mktemp "$logs/running-XXXXXX.log")
trap 'rm -f "$log"' EXIT
failures=0
for ((run = 1; run <= runs; run++)); do
  seed=$((RANDOM * 32768 + RANDOM))
  echo "OQ_MONKEY_SEED=$seed OQ_MONKEY_ACTIONS=$per_run $tests --gtest_filter='MonkeyTest.*'" >"$log"
  OQ_MONKEY_SEED=$seed OQ_MONKEY_ACTIONS=$per_run timeout 1800 "$tests" \
    --gtest_filter='MonkeyTest.*' >>"$log" 2>&1
  status=$?
  [ "$status" = 0 ] && continue
  failures=$((failures + 1))
  kept="$logs/seed-$seed.log"
  mv "$log" "$kept"
  echo "monkey seed $seed failed (run $run of $runs, exit status $status): log $kept" >&2
  # The broken promise, cut short: a slot's value can be a whole file.
  grep -E -m 3 'Failure|^action [0-9]+ |Segmentation|Aborted|terminate' "$kept" | cut -c1-300 >&2
done
echo "monkey_actions $((runs * per_run)) actions"
echo "monkey_failures $failures runs"
