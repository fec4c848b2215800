#!/usr/bin/env bash
# The fuzz run of the scenario-file reader: a separate build with clang,
# libFuzzer and the address and undefined-behaviour sanitizers, seeded with
# the exported built-in scenarios. A crash, a hang, a leak or any sanitizer
# report ends the run with a failing status.

# Needs the regular build in build/ (it writes the seed corpus).
run_scenario_fuzz() {
  local seconds="${1:-60}"
  local dir=build-fuzz
  cmake -S . -B "$dir" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Release \
    -DCORVANE_FUZZ=ON -DCORVANE_BUILD_TESTS=OFF
  cmake --build "$dir" --target fuzz_scenario_reader

  rm -rf "$dir/seed_corpus"
  build/fuzz/scenario_seed_corpus "$dir/seed_corpus"
  # New inputs found are kept in the corpus for the next run.
  mkdir -p "$dir/corpus"

  echo "Fuzzing the scenario-file reader for $seconds seconds..."
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ASAN_OPTIONS=detect_leaks=1 \
    "$dir/fuzz/fuzz_scenario_reader" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
    -dict=fuzz/scenario.dict -artifact_prefix="$dir/" -print_final_stats=1 \
    "$dir/corpus" "$dir/seed_corpus"
}
