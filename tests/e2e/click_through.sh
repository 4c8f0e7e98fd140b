#!/usr/bin/env bash
# The real program on a virtual X server, driven by real mouse clicks: "OK" on the start-up
# dialog must bring the window "Form2" and take "VELDRANOX" away, and "QUITTER" on the sheet
# must end the program with status 0. The clicks go where the twips of the two windows put
# the buttons; no window manager runs, so the windows have no frame. Every wait is bounded.
set -euo pipefail

program=${1:?usage: click_through.sh PATH_TO_VELDRANOX}
for tool in Xvfb xdotool; do
  if ! command -v "$tool" >/dev/null; then
    echo "FAIL: $tool is missing (scripts/install-deps installs it)" >&2
    exit 1
  fi
done

work=$(mktemp -d)
xvfb_pid=
app_pid=
cleanup() {
  [[ -n $app_pid ]] && kill -9 "$app_pid" 2>/dev/null || true
  [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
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

# Twips to screen pixels, rounded to the nearest: 15 twips a pixel at 96 dots to the inch.
px() { echo $((($1 * 2 + 15) / 30)); }

visible_window() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1; }
shown() { [[ -n $(visible_window "$1") ]]; }
gone() { [[ -z $(visible_window "$1") ]]; }
ended() { ! kill -0 "$app_pid" 2>/dev/null; }

# Where a window's client area lies on the screen: "x y width height".
geometry_of() {
  local id
  id=$(visible_window "$1")
  eval "$(xdotool getwindowgeometry --shell "$id")"
  echo "$X $Y $WIDTH $HEIGHT"
}

click_at() {
  xdotool mousemove "$1" "$2"
  sleep 0.2
  xdotool click 1
}

# A window that has just appeared may not take input yet on a loaded machine: the click is
# repeated, a second at a time, until the expected window shows (at most $3 tries).
click_until_shown() {
  local x=$1 y=$2 tries=$3 window=$4
  for ((try = 0; try < tries; try++)); do
    click_at "$x" "$y"
    wait_for 10 shown "$window" && return 0
  done
  return 1
}

at_geometry() { [[ "$(geometry_of "$1")" == "$2" ]]; }

# Xvfb picks a free display itself and writes its number to descriptor 3.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
wait_for 100 test -s "$work/display" || fail "Xvfb did not start"
export DISPLAY=":$(head -n 1 "$work/display")"
export QT_QPA_PLATFORM=xcb

"$program" >"$work/veldranox.log" 2>&1 &
app_pid=$!

wait_for 300 shown VELDRANOX || fail "the window VELDRANOX did not appear"
# The dialog's client area sits at (6000, 4710) twips and measures 3315 x 1950.
expected="$(px 6000) $(px 4710) $(px 3315) $(px 1950)"
wait_for 100 at_geometry VELDRANOX "$expected" ||
  fail "VELDRANOX at $(geometry_of VELDRANOX), not $expected"

# "OK": Command1 at (120, 1080), 1335 x 375, in Frame1 at (120, 120).
click_until_shown "$(px $((6000 + 120 + 120 + 1335 / 2)))" "$(px $((4710 + 120 + 1080 + 375 / 2)))" \
  10 Form2 || fail "the window Form2 did not appear after OK"
wait_for 100 gone VELDRANOX || fail "the window VELDRANOX did not go after OK"
# Without a frame the sheet's outer rectangle, 10050 x 10740 at (2500, 120), is its client.
expected="$(px 2500) $(px 120) $(px 10050) $(px 10740)"
wait_for 100 at_geometry Form2 "$expected" || fail "Form2 at $(geometry_of Form2), not $expected"

# "QUITTER": Command15 at (120, 5640), 2055 x 1095, on the window itself.
for ((try = 0; try < 10; try++)); do
  click_at "$(px $((2500 + 120 + 2055 / 2)))" "$(px $((120 + 5640 + 1095 / 2)))"
  wait_for 10 ended && break
done
ended || fail "the program did not end after QUITTER"
status=0
wait "$app_pid" || status=$?
app_pid=
((status == 0)) || fail "the program ended with status $status"
echo "PASS: OK opened Form2, closed VELDRANOX, and QUITTER ended the program with status 0"
