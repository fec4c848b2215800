#!/usr/bin/env bash
# Runs the real program on a virtual X display with a window manager, the
# way a user does, mostly by keys: it starts, runs Switzerland to its end,
# exports the scenario to the desktop, quits, starts again, imports the
# export and quits. A third start opens and closes a menu and the hints
# window with the mouse and quits with Esc. A fourth shows the routings of a
# random scenario, taller than the screen. It checks the exit status of
# every run, the preferences file (the preferences window keeps its place
# across starts), the exported file and the radar's backdrop, and keeps
# screenshots of the main window during the run, of the radar, of the
# preferences window and of the routings window.
#
# Usage: real_display_run.sh [program] [artefact folder]
# The whole run is bounded: every wait has its time-out, and the display
# itself is ended after a few minutes whatever happens.
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
program=$(realpath "${1:-$root/build/corvane}")
artifacts=$(realpath -m "${2:-$root/build/e2e-artifacts}")

if [ -z "${CORVANE_E2E_DISPLAY:-}" ]; then
  for tool in xvfb-run xdotool openbox import xprop xwininfo; do
    command -v "$tool" >/dev/null || { echo "real-display run: $tool is missing" >&2; exit 1; }
  done
  [ -x "$program" ] || { echo "real-display run: no program at $program" >&2; exit 1; }
  mkdir -p "$artifacts"
  # -a picks a free display; the time-out ends everything that hangs.
  exec timeout --kill-after=10 240 xvfb-run -a -s "-screen 0 1600x1200x24 -nolisten tcp" \
    env CORVANE_E2E_DISPLAY=1 bash "$0" "$program" "$artifacts"
fi

# ---- Inside the virtual display ------------------------------------------------------

# shellcheck source=tests/e2e/display_session.sh
source "$root/tests/e2e/display_session.sh"
prefs="$XDG_CONFIG_HOME/Corvane Prefs"
exported="$HOME/Desktop/E2eExport.txt"

# Opens the preferences window (Ctrl+,), notes its place, keeps a picture
# when asked, and closes it with Esc.
preferences_place() {
  focus_main
  keys ctrl+comma
  local id
  id=$(window_named Preferences 10) || true
  [ -n "$id" ] || fail "Ctrl+, opened no preferences window"
  sleep 1
  [ -n "${1:-}" ] && import -window "$id" "$1"
  PREFS_PLACE=$(place_of "$id")
  xdotool windowactivate --sync "$id" 2>/dev/null || true
  keys Escape
  wait_gone Preferences 10
}

# The radar as the real window shows it: cuts the canvas out of the main
# window's picture given (the content area lies below the menu bar; the
# canvas stands at 79,129 in it, 500 x 500) and keeps it as radar-end.png.
# The navaid FRI must be drawn in its pure blue, and the backdrop where
# Switzerland draws nothing must stand off from that blue by 2.2:1 at least
# (its best on black is 2.44:1).
radar_backdrop_check() {
  local shot=$1 radar="$artifacts/radar-end.png" height top patch lightest ratio
  height=$(identify -format '%h' "$shot")
  top=$((height - 780 + 129))
  convert "$shot" -crop "500x500+79+$top" +repage "$radar"
  [ "$(convert "$radar" -crop 1x1+246+264 -format '%[hex:p{0,0}]' info:)" = 0000FF ] ||
    fail "the navaid FRI is not pure blue at 246,264 of the radar (see $radar)"
  for patch in 20x20+20+460 20x20+240+460 20x20+440+440 20x20+20+20 20x20+150+150; do
    # The relative luminance of the patch's lightest pixel.
    lightest=$(convert "$radar" -crop "$patch" +repage -colorspace RGB \
      -fx '0.2126*r+0.7152*g+0.0722*b' -format '%[fx:maxima]' info:)
    ratio=$(awk -v l="$lightest" 'BEGIN { printf "%.3f", (0.0722 + 0.05) / (l + 0.05) }')
    awk -v r="$ratio" 'BEGIN { exit !(r >= 2.2) }' ||
      fail "the radar backdrop at $patch stands off from the navaids' blue by $ratio:1 only"
    step "radar backdrop at $patch: $ratio:1 against the navaids' blue"
  done
}

# ---- First start: run Switzerland to its end and export it ---------------------------

# The administrator's account shows the routings window's menu item.
export CORVANE_ADMIN
CORVANE_ADMIN=$(id -un)

start_program
[ -f "$prefs" ] || fail "no preferences file was written at the first start"

preferences_place "$artifacts/preferences-window.png"
first_prefs_place=$PREFS_PLACE
step "preferences window at $first_prefs_place"

# Space runs; "*" sets 60 simulated seconds per cycle and each "+" one more.
focus_main
keys space
sleep 0.5
keys asterisk
for _ in $(seq 30); do keys plus; done
sleep 4
import -window "$MAIN" "$artifacts/main-window.png"

# Ctrl+R shows the routings while the run goes on.
keys ctrl+r
routings=$(window_named Routings 10) || true
[ -n "$routings" ] || fail "Ctrl+R showed no routings window"
sleep 1.5
import -window "$routings" "$artifacts/routings-window.png"

# The run has ended when the main window stays the same over two ticks of
# the simulation timer (a cycle changes the clock at every tick), twice in
# a row: a busy machine may hold the program up for one such while.
step "running Switzerland"
focus_main
ended=""
unchanged=0
import -window "$MAIN" "$work/before.rgb"
for _ in $(seq 60); do
  sleep 2.2
  import -window "$MAIN" "$work/now.rgb"
  if cmp -s "$work/before.rgb" "$work/now.rgb"; then
    unchanged=$((unchanged + 1))
    if [ "$unchanged" -ge 2 ]; then
      ended=yes
      break
    fi
  else
    unchanged=0
  fi
  mv "$work/now.rgb" "$work/before.rgb"
done
[ -n "$ended" ] || fail "the run did not end within two minutes"
import -window "$MAIN" "$artifacts/main-window-end.png"
radar_backdrop_check "$artifacts/main-window-end.png"
[ -z "$(message_box "$MAIN")" ] || fail "a message box came up during the run"

# Ctrl+E exports; the name typed goes to the desktop, without extension.
step "exporting"
keys ctrl+e
dialog=$(window_named Export 10) || true
[ -n "$dialog" ] || fail "Ctrl+E opened no Export dialog"
sleep 0.5
keys ctrl+a
xdotool type --delay 20 "$HOME/Desktop/E2eExport"
keys Return
wait_gone Export 10
sleep 1
wait_until 10 test -f "$exported" || fail "the export did not write $exported"
head -n 1 "$exported" | grep -q '^Corvane' || fail "the exported file does not begin with the product name"
grep -q $'^Exported scenario: E2eExport.txt\r$' "$exported" || fail "the exported file does not name itself"
grep -q '^Flights (6):' "$exported" || fail "the exported file does not hold Switzerland's six flights"
[ -z "$(message_box "$MAIN")" ] || fail "a message box came up after the export"

step "quitting"
focus_main
keys ctrl+q
wait_exit
grep -q '^Windows: WM' "$prefs" || fail "the preferences file has no window places"
windows_line=$(grep '^Windows: ' "$prefs" | tr -d '\r')
step "window places: $windows_line"
# The file holds the place of the content area, where the window was.
wp=$(grep -o 'WP[0-9]\{8\}' <<<"$windows_line") || fail "no place of the preferences window in: $windows_line"
[ "$((10#${wp:6:4})),$((10#${wp:2:4}))" = "$first_prefs_place" ] ||
  fail "the preferences window stood at $first_prefs_place, the file says $wp"

# ---- Second start: the preferences window where it was, import the export ------------

# The exported scenario was not in the scenario folder: the program falls
# back to the first built-in scenario and says so.
start_program notice

preferences_place ""
step "preferences window at $PREFS_PLACE"
[ "$PREFS_PLACE" = "$first_prefs_place" ] ||
  fail "the preferences window moved from $first_prefs_place to $PREFS_PLACE between two starts"

step "importing"
import_from_desktop E2eExport.txt 10
import -window "$MAIN" "$artifacts/main-window-imported.png"

focus_main
keys ctrl+q
wait_exit
[ "$(grep '^Windows: ' "$prefs" | tr -d '\r')" = "$windows_line" ] ||
  fail "the window places changed between two starts: $windows_line, then $(grep '^Windows: ' "$prefs")"

# ---- The preferences window's frame and a question without a title ------------------

# The preferences window keeps one size: the desktop may neither resize nor
# maximise it. Delete's question has no title, and its title bar shows
# none (a menu opened and left sets the buttons; New on the "ASAS" tab adds
# no row; the question about the empty row is answered with Cancel).
preferences_frame_and_untitled_question() {
  focus_main
  keys ctrl+comma
  local id min max bar question window name
  id=$(window_named Preferences 10) || true
  [ -n "$id" ] || fail "Ctrl+, opened no preferences window"
  sleep 1
  min=$(xprop -id "$id" WM_NORMAL_HINTS | awk '/minimum size/ { print $(NF-2) "x" $NF }')
  max=$(xprop -id "$id" WM_NORMAL_HINTS | awk '/maximum size/ { print $(NF-2) "x" $NF }')
  if [ -z "$min" ] || [ "$min" != "$max" ]; then
    fail "the preferences window may be resized: minimum size '$min', maximum size '$max'"
  fi
  xprop -id "$id" _NET_WM_ALLOWED_ACTIONS | grep -q -E 'MAXIMIZE|_RESIZE' &&
    fail "the desktop offers to resize or maximise the preferences window"
  step "preferences window fixed at $min"

  bar=$(($(xwininfo -id "$id" | awk '/Height:/ { print $NF }') - 370))
  xdotool mousemove --window "$id" 122 $((bar / 2)) click 1
  sleep 1
  keys Escape
  sleep 0.5
  [ -n "$(window_named Preferences 1)" ] || fail "Esc in the menu closed the preferences window"
  # New and Delete, below the tab panel.
  xdotool mousemove --window "$id" 310 $((bar + 340)) click 1
  sleep 0.5
  xdotool mousemove --window "$id" 440 $((bar + 340)) click 1
  # The question: the program's one window besides the main and the
  # preferences windows (a blank title finds no window by name).
  question=""
  for _ in $(seq 50); do
    for window in $(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null); do
      [ "$window" != "$MAIN" ] && [ "$window" != "$id" ] && question=$window
    done
    [ -n "$question" ] && break
    sleep 0.2
  done
  [ -n "$question" ] || fail "Delete asked no question"
  name=$(xprop -id "$question" _NET_WM_NAME)
  [ "$name" = '_NET_WM_NAME(UTF8_STRING) = " "' ] || fail "Delete's question is titled ${name#*= }, not blank"
  step "Delete's question titled ${name#*= }"
  xdotool windowactivate --sync "$question" 2>/dev/null || true
  keys Escape
  for _ in $(seq 50); do
    xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | grep -qx "$question" || break
    sleep 0.2
  done
  xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | grep -qx "$question" &&
    fail "Esc did not answer Delete's question"
  xdotool windowactivate --sync "$id" 2>/dev/null || true
  keys Escape
  wait_gone Preferences 10
}

# ---- Third start: Esc quits, whatever was opened and closed before --------------------

# The number of the program's windows on the screen, menus included.
shown_windows() {
  xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | wc -l
}
more_windows_than() { [ "$(shown_windows)" -gt "$1" ]; }
as_many_windows_as() { [ "$(shown_windows)" -eq "$1" ]; }
program_ended() { ! kill -0 "$app_pid" 2>/dev/null; }

# The Window menu opened with the mouse and left with Esc, the hints window
# opened and closed by its button, a click on the main window: Esc quits.
escape_after_menu_and_hints() {
  focus_main
  local before bar
  before=$(shown_windows)
  # The menu bar lies above the 780 pixels of the window's content; the
  # Window menu is its fourth title.
  bar=$(($(xwininfo -id "$MAIN" | awk '/Height:/ { print $NF }') - 780))
  xdotool mousemove --window "$MAIN" 122 $((bar / 2)) click 1
  sleep 1
  wait_until 10 more_windows_than "$before" || fail "a click on the menu bar opened no Window menu"
  keys Escape
  sleep 0.5
  wait_until 10 as_many_windows_as "$before" || fail "Esc did not close the Window menu"

  keys ctrl+question
  local hints height
  hints=$(window_named Hints 10) || true
  [ -n "$hints" ] || fail "Ctrl+? opened no hints window"
  sleep 0.5
  height=$(xwininfo -id "$hints" | awk '/Height:/ { print $NF }')
  # The Close button, centred 30 pixels above the window's bottom.
  xdotool mousemove --window "$hints" 305 $((height - 30)) click 1
  wait_gone Hints 10

  # A click on the title of the main window, then Esc.
  xdotool mousemove --window "$MAIN" 615 $((bar + 27)) click 1
  sleep 0.5
  keys Escape
  wait_until 20 program_ended || fail "Esc did not quit after the Window menu and the hints window"
  wait_exit
}

start_program
preferences_frame_and_untitled_question
step "Esc after a menu and the hints window"
escape_after_menu_and_hints

# ---- Fourth start: a routings list taller than the screen -----------------------------

# Random's many flights make the routings list taller than the screen: the
# window, with its menu bar and its frame, ends on the screen, so that the
# list's last row and the scroll bar's lower arrow show.
routings_window_on_the_screen() {
  local box="" id y height extents bottom screen
  # The random scenario's notice shows over the main window.
  for _ in $(seq 50); do
    box=$(message_box "$MAIN") || true
    [ -n "$box" ] && break
    sleep 0.2
  done
  [ -n "$box" ] || fail "the random scenario came without its notice"
  xdotool windowactivate --sync "$box" 2>/dev/null || true
  keys Return
  sleep 0.5
  # Ctrl+R shows the routings while a run goes on (before, it runs).
  focus_main
  keys space
  sleep 0.5
  keys ctrl+r
  id=$(window_named Routings 10) || true
  [ -n "$id" ] || fail "Ctrl+R showed no routings window over the random scenario"
  sleep 1.5
  import -window root "$artifacts/routings-window-tall.png"
  y=$(xwininfo -id "$id" | awk '/Absolute upper-left Y/ { print $NF }')
  height=$(xwininfo -id "$id" | awk '/Height:/ { print $NF }')
  # Left, right, top and bottom of the frame around the window.
  extents=$(xprop -id "$id" _NET_FRAME_EXTENTS | sed 's/.*= //')
  bottom=$((y + height + ${extents##*, }))
  screen=$(xwininfo -root | awk '/Height:/ { print $NF }')
  step "routings window from $y to $bottom on a screen $screen pixels high (frame $extents)"
  [ "$height" -gt $((screen / 2)) ] || fail "the random scenario's routings list is not taller than the screen"
  [ "$bottom" -le "$screen" ] || fail "the routings window ends at $bottom, below the screen's $screen pixels"
  focus_main
  keys ctrl+q
  wait_exit
}

sed -i 's/^Scenario: [^\r]*/Scenario: Random/' "$prefs"
start_program
step "a routings list taller than the screen"
routings_window_on_the_screen

step "passed; pictures in $artifacts"
