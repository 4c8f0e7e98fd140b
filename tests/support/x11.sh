# SPDX-License-Identifier: GPL-3.0-or-later
# What the tests that run the real program on a virtual X server share; sourced, not run.
# It gives a scratch folder, a failure that shows the logs, bounded waits, an Xvfb on a free
# display, twips turned to pixels, and mouse clicks that are repeated while the window has not
# taken them yet.

# Fails at once unless every named tool is on the PATH.
require_tools() {
  for tool in "$@"; do
    if ! command -v "$tool" >/dev/null; then
      echo "FAIL: $tool is missing (scripts/install-deps installs it)" >&2
      exit 1
    fi
  done
}

work=$(mktemp -d)
# Nothing of a run reaches the user's own folders: the program keeps its heroes in the data
# folder, the window managers write their logs into the cache, Qt and fontconfig read and write
# the configuration and the cache, the accessibility bus puts its socket in the runtime folder.
# Each is a scratch folder of the test's own, and Python writes no bytecode beside the scripts.
export HOME=$work/home XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config \
  XDG_CACHE_HOME=$work/cache XDG_RUNTIME_DIR=$work/runtime PYTHONDONTWRITEBYTECODE=1
mkdir -p "$HOME" "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
# Under CTest the folders given from outside are a decoy, a folder that does not exist
# (VELDRANOX_DECOY_HOME): a run that creates it wrote where the user's own would be, and fails.
decoy=${VELDRANOX_DECOY_HOME:-}
xvfb_pid=
app_pid=
wm_pid=
cleanup() {
  [[ -n $app_pid ]] && kill -9 "$app_pid" 2>/dev/null || true
  [[ -n $wm_pid ]] && kill "$wm_pid" 2>/dev/null || true
  # The server is waited for, so that none outlives its test.
  [[ -n $xvfb_pid ]] && { kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null; } || true
  rm -rf "$work"
  if [[ -n $decoy && -e $decoy ]]; then
    echo "FAIL: the run wrote outside its scratch folder:" >&2
    find "$decoy" >&2
    rm -rf "$decoy"
    exit 1
  fi
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  for log in "$work"/*.log; do
    [[ -s $log ]] && { echo "--- $(basename "$log")"; cat "$log"; } >&2
  done
  exit 1
}

# Waits up to $1 tenths of a second for the command that follows to succeed.
wait_for() {
  local tenths=$1
  shift
  for ((i = 0; i < tenths; i++)); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

# Xvfb picks a free display itself and writes its number to descriptor 3. Without -noreset
# it starts over whenever its last client leaves, as every xdotool call does before the program
# has connected or between two runs of it, and a program that connects meanwhile is refused.
start_xvfb() {
  Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" \
    2>"$work/xvfb.log" &
  xvfb_pid=$!
  wait_for 100 test -s "$work/display" || fail "Xvfb did not start"
  export DISPLAY=":$(head -n 1 "$work/display")"
  export QT_QPA_PLATFORM=xcb
}

# Starts openbox on the virtual display (its pid in wm_pid, which the cleanup ends) and waits
# until it manages the screen.
start_openbox() {
  openbox --sm-disable >"$work/openbox.log" 2>&1 &
  wm_pid=$!
  wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
  wait_for 300 wm_running || fail "openbox did not start"
}

# Starts the program, with its arguments, in the background; its output goes to the logs shown
# on failure.
start_program() {
  "$@" >"$work/veldranox.log" 2>&1 &
  app_pid=$!
}

# Twips to screen pixels, rounded to the nearest: 15 twips a pixel at 96 dots to the inch.
px() { echo $((($1 * 2 + 15) / 30)); }

# The sheet's window has a menu bar above its client area and a status bar below it, as high
# in twips as kMenuBarTwips and kStatusBarTwips say (src/ui/FormWindow.h): its controls stand
# lower than their records say by the menu bar, and the window is taller by both bars.
sheet_menu_twips=300
sheet_bars_twips=$((300 + 330))

visible_window() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1; }
shown() { [[ -n $(visible_window "$1") ]]; }
gone() { [[ -z $(visible_window "$1") ]]; }
ended() { ! kill -0 "$app_pid" 2>/dev/null; }

# Waits up to 30 s for the program's first window, and stops waiting if the program ends.
shown_or_ended() { shown "$1" || ended; }
wait_first_window() {
  wait_for 300 shown_or_ended "$1" || fail "the window $1 did not appear"
  ! ended || fail "the program ended before it showed the window $1"
}

# Where a window's client area lies on the screen: "x y width height".
geometry_of() {
  local id X= Y= WIDTH= HEIGHT= SCREEN= WINDOW=
  id=$(visible_window "$1")
  [[ -n $id ]] || return 1
  eval "$(xdotool getwindowgeometry --shell "$id")"
  echo "$X $Y $WIDTH $HEIGHT"
}
at_geometry() { [[ "$(geometry_of "$1")" == "$2" ]]; }

# Opens the first of the recent heroes on the sheet by the keyboard, as a player would: the
# pointer over the sheet, its context menu by Shift+F10, the submenu "Héros récents" by its
# letter, and the first hero.
open_first_recent_hero() {
  local sheet x y
  sheet=$(visible_window Form2)
  read -r x y _ _ < <(geometry_of Form2)
  xdotool mousemove $((x + 40)) $((y + 40))
  xdotool windowfocus --sync "$sheet"
  sleep 0.5
  xdotool key --clearmodifiers shift+F10
  sleep 0.5
  xdotool key h
  sleep 0.5
  xdotool key Return
  sleep 0.5
}

click_at() {
  xdotool mousemove "$1" "$2"
  sleep 0.2
  xdotool click 1
}

# A window that has just appeared may not take input yet on a loaded machine: clicks at x y,
# a second apart and at most ten times, until the command that follows succeeds.
click_until() {
  local x=$1 y=$2
  shift 2
  for ((try = 0; try < 10; try++)); do
    click_at "$x" "$y"
    wait_for 10 "$@" && return 0
  done
  return 1
}

# The program has ended: its exit status must be 0.
expect_status_zero() {
  local status=0
  wait "$app_pid" || status=$?
  app_pid=
  ((status == 0)) || fail "the program ended with status $status"
}
