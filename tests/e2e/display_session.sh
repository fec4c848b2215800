# The session on a virtual X display that the real-display scripts share:
# a home of their own, a window manager, and the helpers that start the
# program, find its windows and press keys. Sourced inside the display, after
# "root", "program" and "artifacts" are set; "session_name" names the script
# in its messages.
: "${session_name:=real-display run}"

# The real desktop platform, whatever the tests before chose.
unset QT_QPA_PLATFORM

work=$(mktemp -d)
wm_pid=""
app_pid=""
# Further processes of the script, ended with the session.
session_pids=()
cleanup() {
  local pid
  for pid in "${session_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "$session_name FAILED: $*" >&2
  import -window root "$artifacts/failure.png" 2>/dev/null || true
  [ -f "$work/program.log" ] && { echo "--- program output:" >&2; cat "$work/program.log" >&2; }
  exit 1
}

step() { echo "$session_name: $*"; }

# A home of its own: the preferences, the scenario folder and the desktop.
export HOME="$work/home"
export XDG_CONFIG_HOME="$HOME/.config"
export XDG_DATA_HOME="$HOME/.local/share"
export XDG_CACHE_HOME="$HOME/.cache"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$HOME/Desktop" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

# The window manager gives the windows their frames and titles and lets
# the program's windows take the focus.
openbox --sm-disable >"$work/wm.log" 2>&1 &
wm_pid=$!
for _ in $(seq 50); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
  sleep 0.2
done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" || fail "the window manager did not start"

# The visible window whose title is exactly the one given, waiting at most
# the seconds given.
window_named() {
  timeout "$2" xdotool search --sync --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1
}

# Runs the command given until it succeeds, for at most the seconds given;
# fails as the command does once they are over. A busy machine may take
# long for what the program does at once on an idle one.
wait_until() {
  local seconds=$1 i
  shift
  for i in $(seq $((seconds * 5))); do
    "$@" && return 0
    sleep 0.2
  done
  "$@"
}

# Waits until no visible window has the title given.
wait_gone() {
  local i
  for i in $(seq $(($2 * 5))); do
    xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
    sleep 0.2
  done
  fail "the window \"$1\" did not close"
}

# The main window: the largest visible window titled "Corvane" (message
# boxes have the same title).
main_window() {
  local id best="" area best_area=0 w h
  for id in $(xdotool search --onlyvisible --name '^Corvane$' 2>/dev/null); do
    eval "$(xdotool getwindowgeometry --shell "$id")"
    w=$WIDTH h=$HEIGHT area=$((w * h))
    if [ "$area" -gt "$best_area" ]; then best=$id best_area=$area; fi
  done
  echo "$best"
}

# A message box in front of the main window, if one is shown.
message_box() {
  local main=$1 id
  for id in $(xdotool search --onlyvisible --name '^Corvane$' 2>/dev/null); do
    [ "$id" != "$main" ] && { echo "$id"; return; }
  done
}

keys() {
  xdotool key --delay 60 "$@"
}

# Starts the program and waits for its main window. A message box that
# comes first is answered with Return when a notice is expected ("notice"),
# else it fails the run.
start_program() {
  step "starting $program"
  "$program" >>"$work/program.log" 2>&1 &
  app_pid=$!
  local i main="" expected=${1:-}
  # The intro shows first; the main window comes when it is gone.
  for i in $(seq 100); do
    kill -0 "$app_pid" 2>/dev/null || fail "the program ended while starting"
    main=$(main_window)
    if [ -n "$main" ]; then
      eval "$(xdotool getwindowgeometry --shell "$main")"
      [ "$WIDTH" -ge 1200 ] && break
      if [ "$expected" = notice ] && [ "$WIDTH" -lt 800 ]; then
        step "answering the expected notice"
        xdotool windowactivate --sync "$main" 2>/dev/null || true
        keys Return
        expected=""
      fi
    fi
    main=""
    sleep 0.2
  done
  [ "$expected" = notice ] && fail "the expected notice did not come"
  [ -n "$main" ] || fail "the main window did not show"
  sleep 1
  MAIN=$main
}

focus_main() {
  xdotool windowactivate --sync "$MAIN" 2>/dev/null || xdotool windowfocus --sync "$MAIN"
  sleep 0.3
}

# Waits for the program to end and checks its exit status.
wait_exit() {
  local i status
  for i in $(seq 100); do
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.2
  done
  kill -0 "$app_pid" 2>/dev/null && fail "the program did not end after Quit"
  set +e
  wait "$app_pid"
  status=$?
  set -e
  app_pid=""
  [ "$status" -eq 0 ] || fail "the program ended with status $status"
}

# The content area's top left of a window on the screen, as "left,top".
place_of() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF } END { print x "," y }'
}

# Imports the file of the name given (Ctrl+M) from the desktop, where the
# dialog starts, waiting at most the seconds given for the dialog to close;
# a refusal fails the run.
import_from_desktop() {
  focus_main
  keys ctrl+m
  local dialog
  dialog=$(window_named Import 10) || true
  [ -n "$dialog" ] || fail "Ctrl+M opened no Import dialog"
  sleep 0.5
  xdotool type --delay 20 "$1"
  keys Return
  wait_gone Import "$2"
  sleep 1.5
  [ -z "$(message_box "$MAIN")" ] || fail "the import was refused with a message"
}
