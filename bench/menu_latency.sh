#!/usr/bin/env bash
# How soon a menu opens during a run of 999 flights on a real X server: the
# program imports the benchmarks' wide-area scenario (the most an import
# holds), runs it, and once some hundreds of flights are airborne presses
# Alt+F again and again, each time at another point of the cycle, timing
# from the key to the menu's window being mapped (seen on the root window's
# structure events), then closes the menu with Esc. Prints every time and
# the mean, median and longest, in milliseconds. Not a test: the figures
# depend on the machine and its load.
#
# Usage: menu_latency.sh [build folder] [presses] [seconds of run before the first]
# Needs Xvfb, openbox, xdotool, xev and xprop; uses display :87.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath "${1:-$root/build}")
presses=${2:-15}
warmup=${3:-35}
program=$build/corvane
writer=$build/bench/bench_wide_area_file
artifacts=$build/menu-latency

if [ -z "${CORVANE_E2E_DISPLAY:-}" ]; then
  for tool in xvfb-run xdotool openbox xev xprop import; do
    command -v "$tool" >/dev/null || { echo "menu latency: $tool is missing" >&2; exit 1; }
  done
  for built in "$program" "$writer"; do
    [ -x "$built" ] || { echo "menu latency: no program at $built" >&2; exit 1; }
  done
  mkdir -p "$artifacts"
  exec timeout --kill-after=10 $((warmup + presses * 6 + 150)) \
    xvfb-run -n 87 -s "-screen 0 1600x1200x24 -nolisten tcp" \
    env CORVANE_E2E_DISPLAY=1 bash "$0" "$build" "$presses" "$warmup"
fi

# ---- Inside the virtual display ------------------------------------------------------

session_name="menu latency"
# shellcheck source=tests/e2e/display_session.sh
source "$root/tests/e2e/display_session.sh"

scenario=Wide999.txt
"$writer" "$HOME/Desktop/$scenario" 999 || fail "the scenario was not written"

start_program
step "importing $scenario"
import_from_desktop "$scenario" 20

# Every window mapped on top of the root (a menu is one) notes the time it
# came, one line each.
maps=$work/maps
: >"$maps"
stdbuf -oL xev -root -event substructure 2>/dev/null | {
  mapped=""
  while IFS= read -r line; do
    case $line in
    MapNotify*) mapped=yes ;;
    *"override YES"*) [ -n "$mapped" ] && echo "$EPOCHREALTIME" >>"$maps"; mapped="" ;;
    *) mapped="" ;;
    esac
  done
} &
session_pids+=($!)
sleep 0.5

ms_since() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.0f", (b - a) * 1000 }'; }

# Presses Alt+F the times given, each time waiting for the menu and closing
# it, and prints the times and their summary under the label given.
started=$EPOCHREALTIME
press_menus() {
  local count=$1 label=$2 n before pressed opened took
  local times=()
  for n in $(seq "$count"); do
    before=$(wc -l <"$maps")
    pressed=$EPOCHREALTIME
    xdotool key alt+f
    opened=""
    for _ in $(seq 600); do
      if [ "$(wc -l <"$maps")" -gt "$before" ]; then
        opened=$(sed -n "$((before + 1))p" "$maps")
        break
      fi
      sleep 0.005
    done
    [ -n "$opened" ] || fail "Alt+F opened no menu within 3 s ($label, press $n)"
    took=$(ms_since "$pressed" "$opened")
    times+=("$took")
    step "$label press $n at $(ms_since "$started" "$pressed" | awk '{ printf "%.1f", $1 / 1000 }') s: menu after $took ms"
    keys Escape
    # The next press falls at another point of the cycle.
    sleep "0.$((RANDOM % 7 + 3))"
  done
  printf '%s\n' "${times[@]}" | sort -n | awk -v label="$label" '
    { t[NR] = $1; sum += $1 }
    END { printf "menu latency %s, %d presses: mean %.0f ms, median %d ms, longest %d ms\n", label, NR, sum / NR, t[int((NR + 1) / 2)], t[NR] }' |
    tee -a "$work/summary"
}

# What the key, the menu and the tools take by themselves, before the run.
focus_main
press_menus 5 "before the run"

# The run goes on while the main window changes over two ticks of the
# simulation timer (the clock changes at every cycle).
expect_running() {
  kill -0 "$app_pid" 2>/dev/null || fail "the program ended $1"
  import -window "$MAIN" "$work/before.rgb"
  sleep 2.2
  import -window "$MAIN" "$work/now.rgb"
  cmp -s "$work/before.rgb" "$work/now.rgb" && fail "the run stood still $1"
  return 0
}

# Esc closes a menu opened by its key but leaves the menu bar taking the
# keys; a second Esc goes to the menu bar, not to the window (where it would
# quit), and gives the keys back to the window.
keys Escape
step "running; the first press after ${warmup} s"
keys space
started=$EPOCHREALTIME
expect_running "after Space"
sleep "$warmup"
press_menus "$presses" "during the run"
expect_running "during the presses"
import -window root "$artifacts/during-the-run.png" 2>/dev/null || true
echo "---"
cat "$work/summary"
focus_main
keys ctrl+q
