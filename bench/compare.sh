#!/usr/bin/env bash
# Compares the cycle benchmark of a revision with that of the working tree:
#   bench/compare.sh REV [benchmark filter]
# Builds REV (a git worktree in a temporary folder) and the working tree side
# by side in Release, both with the working tree's benchmark source, runs the
# two programs one after the other with the step profile off, and prints each
# case's mean, 95th percentile and worst cycle, the pumps of its event passes
# per cycle and the ratio REV / working tree (above 1: the working tree is
# faster). Each build's event passes are those of its own desktop
# (desktop_passes.h): paced by the program's rule where the build has it,
# else pumping at every pass as its desktop did, so that both figures
# describe a program a user ran. CORVANE_THREADS and CORVANE_BENCH_CYCLES,
# when set, are passed on to both programs. COMPARE_TREE_BUILD names a build
# folder of the working tree to reuse (default: a fresh one); COMPARE_JOBS
# the build jobs.
set -euo pipefail

if [ $# -lt 1 ]; then
  echo "usage: $0 REV [benchmark filter]" >&2
  exit 2
fi
rev=$1
filter=${2:-BM_CycleWideArea/(1000|2000|3000)}
root=$(git -C "$(dirname "$0")" rev-parse --show-toplevel)
jobs=${COMPARE_JOBS:-6}
work=$(mktemp -d)
cleanup() {
  git -C "$root" worktree remove --force "$work/rev" >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT

git -C "$root" worktree add --detach "$work/rev" "$rev" >/dev/null
# The same benchmark source in both trees: only the library differs.
rm -rf "$work/rev/bench"
cp -r "$root/bench" "$work/rev/bench"
cp "$root/tests/support/wide_area.h" "$work/rev/tests/support/wide_area.h"

build() {
  local source=$1 binary=$2
  local launcher=()
  command -v ccache >/dev/null 2>&1 && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  # Paths relative to the temporary folder, so that a later comparison of
  # the same revision finds its objects in the cache.
  export CCACHE_BASEDIR=$work
  cmake -S "$source" -B "$binary" -G Ninja -DCMAKE_BUILD_TYPE=Release "${launcher[@]}" >/dev/null
  cmake --build "$binary" -j"$jobs" --target bench_cycle >/dev/null
}
echo "building $rev and the working tree ..." >&2
build "$work/rev" "$work/build-rev"
tree_build=${COMPARE_TREE_BUILD:-$work/build-tree}
build "$root" "$tree_build"

run() {
  CORVANE_BENCH_PROFILE=0 "$1" --benchmark_filter="$filter" --benchmark_format=json 2>/dev/null
}
echo "running ..." >&2
run "$work/build-rev/bench/bench_cycle" >"$work/rev.json"
run "$tree_build/bench/bench_cycle" >"$work/tree.json"

python3 - "$rev" "$work/rev.json" "$work/tree.json" <<'PY'
import json, sys
rev, before, after = sys.argv[1], json.load(open(sys.argv[2])), json.load(open(sys.argv[3]))
old = {b["name"]: b for b in before["benchmarks"]}
print(f"{'case':32} {'measure':12} {rev[:12]:>12} {'tree':>10} {'ratio':>7}")
for b in after["benchmarks"]:
    a = old.get(b["name"])
    if a is None:
        continue
    for key in ("mean_ms", "p95_ms", "worst_ms", "cpu_s_per_h", "pumps/cycle"):
        if key in a and key in b and b[key] > 0:
            print(f"{b['name']:32} {key:12} {a[key]:12.1f} {b[key]:10.1f} {a[key] / b[key]:7.2f}")
PY
