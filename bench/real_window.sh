#!/usr/bin/env bash
# Every figure of the real window against the headless cycle, in one run:
#   bench/real_window.sh [build folder]
# On all cores, then on two (taskset -c 0,1), it runs
#   - the headless cycle (bench_cycle: BM_CycleImport999,
#     BM_CycleWideArea/1000 and /2000),
#   - the real window on Qt's offscreen platform (bench_real_window), and
#   - the real window under Xvfb (QT_QPA_PLATFORM=xcb),
# each over the same cycles of the same scenarios, and prints per scenario
# the mean, 95th percentile and worst cycle of each, the real window's mean
# against the headless one, the longest stretch of a cycle without a pump,
# the pumps per cycle, and whether the runs counted the same conflicts;
# then the menu latency during the 999-flight run (bench/menu_latency.sh),
# on all cores and on two. The targets are checked at the end.
#
# Environment: CORVANE_BENCH_CYCLES (240 unless set), REAL_WINDOW_CORES
# ("all 0,1" unless set: "all" or a taskset list per pass), MENU_PRESSES
# (15 unless set; 0 leaves the menu latency out). The figures depend on
# the machine and its load: run it on an idle machine.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath "${1:-$root/build}")
export CORVANE_BENCH_CYCLES=${CORVANE_BENCH_CYCLES:-240}
cores_list=${REAL_WINDOW_CORES:-all 0,1}
presses=${MENU_PRESSES:-15}
headless=$build/bench/bench_cycle
real=$build/bench/bench_real_window
for built in "$headless" "$real"; do
  [ -x "$built" ] || { echo "real window: no program at $built" >&2; exit 1; }
done
for tool in xvfb-run taskset python3; do
  command -v "$tool" >/dev/null || { echo "real window: $tool is missing" >&2; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

pinned() {
  local cores=$1
  shift
  if [ "$cores" = all ]; then "$@"; else taskset -c "$cores" "$@"; fi
}

json() { "$@" --benchmark_format=json 2>/dev/null; }

summary=$work/summary
: >"$summary"
for cores in $cores_list; do
  echo "== cores: $cores, $CORVANE_BENCH_CYCLES cycles ==" >&2
  echo "headless ..." >&2
  pinned "$cores" env CORVANE_BENCH_PROFILE=0 "$headless" \
    --benchmark_filter='BM_CycleImport999|BM_CycleWideArea/(1000|2000)/' --benchmark_format=json \
    >"$work/headless-$cores.json" 2>/dev/null
  echo "real window, offscreen ..." >&2
  pinned "$cores" env QT_QPA_PLATFORM=offscreen "$real" --benchmark_format=json \
    >"$work/offscreen-$cores.json" 2>/dev/null
  echo "real window, Xvfb ..." >&2
  pinned "$cores" xvfb-run -a -s "-screen 0 1600x1200x24 -nolisten tcp" \
    env QT_QPA_PLATFORM=xcb "$real" --benchmark_format=json >"$work/xvfb-$cores.json" 2>/dev/null

  python3 - "$cores" "$work/headless-$cores.json" "$work/offscreen-$cores.json" "$work/xvfb-$cores.json" \
    "$summary" <<'PY'
import json, sys
cores, files, summary = sys.argv[1], sys.argv[2:5], sys.argv[5]
runs = [{b["name"]: b for b in json.load(open(f))["benchmarks"]} for f in files]
cases = [("import 999", "BM_CycleImport999/iterations:1", "BM_RealWindowImport999/iterations:1"),
         ("wide 1000", "BM_CycleWideArea/1000/iterations:1", "BM_RealWindowWideArea/1000/iterations:1"),
         ("wide 2000", "BM_CycleWideArea/2000/iterations:1", "BM_RealWindowWideArea/2000/iterations:1")]
def figures(b):
    return f"{b['mean_ms']:8.1f} {b['p95_ms']:8.1f} {b['worst_ms']:8.1f}"
print(f"\ncores {cores}: cycle times in ms (mean, p95, worst); ratio = real window mean / headless mean")
print(f"{'scenario':11} {'where':10} {'mean':>8} {'p95':>8} {'worst':>8} {'ratio':>6} {'no pump':>8} {'pumps/c':>8} {'loop':>6}  counters")
out = open(summary, "a")
for label, head_name, real_name in cases:
    head = runs[0].get(head_name)
    if head is None:
        print(f"{label:11} headless case missing")
        continue
    counts = lambda b: (int(b["conflicts"]), int(b["solved"]), int(b["acas"]), int(b["cycles/run"]))
    print(f"{label:11} {'headless':10} {figures(head)} {'':>6} {head['no_pump_ms']:8.1f} {head['pumps/cycle']:8.1f} {'':>6}  {counts(head)}")
    for where, run in (("offscreen", runs[1]), ("xvfb", runs[2])):
        b = run.get(real_name)
        if b is None or "mean_ms" not in b:
            print(f"{label:11} {where:10} missing: {b.get('error_message', '') if b else ''}")
            continue
        ratio = b["mean_ms"] / head["mean_ms"] if head["mean_ms"] > 0 else 0
        same = "same" if counts(b) == counts(head) else f"DIFFER {counts(b)}"
        print(f"{label:11} {where:10} {figures(b)} {ratio:6.2f} {b['no_pump_ms']:8.1f} {b['pumps/cycle']:8.1f} {b['loop_mean_ms']:6.1f}  {same}")
        out.write(f"{cores}\t{label}\t{where}\t{ratio}\t{b['worst_ms']}\t{counts(b) == counts(head)}\n")
PY
done

menu_summary=$work/menu
: >"$menu_summary"
if [ "$presses" -gt 0 ]; then
  for cores in $cores_list; do
    echo "== menu latency, cores: $cores ==" >&2
    pinned "$cores" "$root/bench/menu_latency.sh" "$build" "$presses" |
      tee "$work/menu-$cores.log" | grep -E "^menu latency" || true
    grep -m1 -E "^menu latency during the run" "$work/menu-$cores.log" | sed "s/^/$cores\t/" >>"$menu_summary" || true
  done
fi

python3 - "$summary" "$menu_summary" <<'PY'
import re, sys
print("\ntargets")
for line in open(sys.argv[1]):
    cores, label, where, ratio, worst, same = line.rstrip("\n").split("\t")
    if label != "import 999":
        ok = float(ratio) <= 1.25
        print(f"  {'met ' if ok else 'MISSED'} cores {cores:4} {label} {where}: real window mean {float(ratio):.2f} x headless (at most 1.25)")
    if label == "wide 2000" and cores != "all":
        ok = float(worst) < 1000
        print(f"  {'met ' if ok else 'MISSED'} cores {cores:4} {label} {where}: worst cycle {float(worst):.0f} ms (below 1000)")
    if same != "True":
        print(f"  MISSED cores {cores:4} {label} {where}: the counters differ from the headless run")
for line in open(sys.argv[2]):
    cores, text = line.rstrip("\n").split("\t", 1)
    m = re.search(r"mean (\d+) ms, median \d+ ms, longest (\d+) ms", text)
    if m:
        mean, longest = int(m.group(1)), int(m.group(2))
        ok = mean < 50 and longest < 100
        print(f"  {'met ' if ok else 'MISSED'} cores {cores:4} menu during the 999-flight run: mean {mean} ms (below 50), longest {longest} ms (below 100)")
PY
