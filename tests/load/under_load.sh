#!/usr/bin/env bash
# Runs one test command again and again while busy loops load every core
# three times over, as a shared CI machine may be, and counts how often it
# passed and failed, with the lines of each failed run that name the
# failure. The load ends with the script, however it ends. Not run by CI.
#
#   tests/load/under_load.sh RUNS COMMAND [ARGUMENTS...]
#   tests/load/under_load.sh 40 build/tests/test_ui --gtest_filter='DesktopEventPasses.*'
#   tests/load/under_load.sh 1 ctest --test-dir build -j4
#
# LOAD_PER_CORE sets how many busy loops run per core (3).
set -u
if (($# < 2)); then
  sed -n '2,12p' "$0" >&2
  exit 2
fi
runs=$1
shift

busy=()
stop_load() {
  ((${#busy[@]})) && kill "${busy[@]}" 2>/dev/null
  wait "${busy[@]}" 2>/dev/null
  busy=()
}
trap stop_load EXIT
trap 'exit 130' INT TERM
for _ in $(seq $((${LOAD_PER_CORE:-3} * $(nproc)))); do
  (while :; do :; done) &
  busy+=($!)
done

export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
passed=0
failed=0
output=$(mktemp)
for run in $(seq "$runs"); do
  if "$@" >"$output" 2>&1; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "run $run failed:"
    grep -E -A2 'Failure$' "$output" | head -30
    named=$(grep -E '^\[  FAILED  \] [^0-9]|^ *[0-9]+ - .*\((Failed|Timeout|SEGFAULT|Subprocess)' "$output" | sort -u)
    if [ -n "$named" ]; then echo "$named"; else tail -5 "$output"; fi
  fi
done
rm -f "$output"
echo "$* under $((${LOAD_PER_CORE:-3} * $(nproc))) busy loops: $runs runs, $passed passed, $failed failed"
((failed == 0))
