#!/usr/bin/env bash
# The fuzz runs of the two readers of outside files, the scenario file and the
# preferences file, and of the start and run of an accepted scenario file,
# with libFuzzer under the address and undefined-behaviour sanitizers. A
# crash, a hang, a leak, any sanitizer report, a broken round trip or a
# program exit ends the run with a failing status. New inputs found are kept
# in the build folder's corpus for the next run.

# Needs the sanitized build in build-asan (run_address_sanitized_tests).
_cvn_fuzz() {
  local target=$1 seconds=$2 seeds=$3
  shift 3
  local dir=build-asan
  mkdir -p "$dir/corpus/$target"
  echo "Fuzzing the $target for $seconds seconds..."
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ASAN_OPTIONS=detect_leaks=1 \
    "$dir/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
    -artifact_prefix="$dir/$target-" -print_final_stats=1 "$@" "$dir/corpus/$target" "$seeds"
}

run_fuzzing() {
  local seconds="${1:-45}"
  rm -rf build-asan/scenario_seeds
  build-asan/fuzz/scenario_seed_corpus build-asan/scenario_seeds
  # Inputs up to 200000 bytes: room for tables long enough to reach the
  # reader's limits on rows and on the file size's neighbourhood.
  _cvn_fuzz scenario_reader "$seconds" build-asan/scenario_seeds -dict=fuzz/scenario.dict -max_len=200000
  # Files that once passed the reader and ended the program at their start
  # join the built-in scenarios. A run needs few flights, so short inputs do.
  cp fuzz/scenario_start_seeds/*.txt build-asan/scenario_seeds/
  _cvn_fuzz scenario_start "$seconds" build-asan/scenario_seeds -dict=fuzz/scenario.dict -max_len=8000
  # A preferences file is a few hundred bytes.
  _cvn_fuzz prefs_reader "$seconds" fuzz/prefs_seeds -dict=fuzz/prefs.dict -max_len=4096
}
