#!/usr/bin/env bash
# The long robustness run: the kill tests' figures and a monkey campaign of many seeds over the
# test build (the kill child and the test backends live there). Prints "NAME VALUE UNIT" lines.
set -uo pipefail
cd "$(dirname "$0")/.."
build=${OQ_ROBUSTNESS_BUILD:-build-robustness}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DOQ_BUILD_TESTS=ON >/dev/null
cmake --build "$build" -j"$(nproc)" --target test_robustness >/dev/null
export QT_QPA_PLATFORM=offscreen
tests="$build/tests/test_robustness"
"$tests" --gtest_filter='KillTest.*' 2>/dev/null | grep -E '^kill_[a-z_]+ [0-9]+ [a-z]+$'
runs=${OQ_MONKEY_RUNS:-10}
per_run=${OQ_MONKEY_RUN_ACTIONS:-10000}
failures=0
for ((run = 1; run <= runs; run++)); do
  OQ_MONKEY_SEED=$((RANDOM * 32768 + RANDOM)) OQ_MONKEY_ACTIONS=$per_run "$tests" --gtest_filter='MonkeyTest.*' \
    >/tmp/oq-monkey-$$.log 2>&1 || { failures=$((failures + 1)); tail -n 5 /tmp/oq-monkey-$$.log >&2; }
done
rm -f /tmp/oq-monkey-$$.log
echo "monkey_actions $((runs * per_run)) actions"
echo "monkey_failures $failures runs"
