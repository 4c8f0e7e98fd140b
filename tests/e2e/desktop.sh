#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on a virtual X server, under a light window manager (openbox or metacity)
# or under none, as the first argument says. It checks what a desktop makes of the windows: the
# class and icon that task bars match with the desktop entry; a start-up dialog that asks the
# window manager for a title and a border, and no close, minimise or maximise button; "OK"
# pressed by Enter; and a sheet played by keyboard where repeated keys never reach "QUITTER".
# Metacity follows the dialog's hints whole: it allows the dialog no close, minimise or
# maximise, and it draws a title-bar button only for what it allows, so its allowed actions
# say which buttons it draws. Openbox keeps its close and minimise buttons whatever a window
# asks, and takes maximising away. Either way Alt+F4 leaves the dialog, and closes the sheet.
# Every wait is bounded. That the keys confirm the race and move the focus is read over AT-SPI
# by screen_reader.sh; here, that the keys after it reach nothing.
set -euo pipefail

usage="usage: desktop.sh openbox|metacity|none PATH_TO_VELDRANOX"
manager=${1:?$usage}
program=${2:?$usage}
source "$(dirname "$0")/../support/x11.sh"
require_tools Xvfb xdotool xprop

# What each window manager takes from the dialog, read from its allowed actions.
declare -A refused=(
  [openbox]="MAXIMIZE_HORZ MAXIMIZE_VERT RESIZE FULLSCREEN"
  [metacity]="CLOSE MINIMIZE MAXIMIZE_HORZ MAXIMIZE_VERT RESIZE FULLSCREEN"
  [none]=""
)
[[ -v refused[$manager] ]] || fail "$usage"
[[ $manager == none ]] || require_tools "$manager"

start_xvfb
wm_pid=
if [[ $manager != none ]]; then
  case $manager in
    openbox) openbox --sm-disable >"$work/$manager.log" 2>&1 & ;;
    metacity) metacity --sm-disable --no-composite >"$work/$manager.log" 2>&1 & ;;
  esac
  wm_pid=$!
  trap 'kill "$wm_pid" 2>/dev/null || true; cleanup' EXIT
  running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
  wait_for 300 running || fail "$manager did not start"
fi
start_program "$program"
wait_first_window VELDRANOX

prop() { xprop -id "$(visible_window "$1")" "$2" 2>/dev/null; }
# Gives the keyboard to the window $1: through the window manager when there is one, which on
# a loaded machine may not have written the active window yet, and directly when there is none.
activate() {
  local id
  id=$(visible_window "$1")
  [[ -n $id ]] || return 1
  wait_for 3 timeout 5 xdotool windowactivate --sync "$id" 2>/dev/null ||
    xdotool windowfocus --sync "$id"
}
# Whether the window manager allows the window $1 the action $2 (MOVE, CLOSE, ...).
allows() { [[ $(prop "$1" _NET_WM_ALLOWED_ACTIONS) == *"_NET_WM_ACTION_$2"* ]]; }

# What task bars read: the class that matches the desktop entry, and an icon.
expect_desktop_identity() {
  local class
  class=$(prop "$1" WM_CLASS)
  [[ $class == *'"veldranox", "io.github.veldranox.Veldranox"'* ]] ||
    fail "$1 has the class $class"
  [[ $(prop "$1" _NET_WM_ICON) == *'Icon ('* ]] || fail "$1 carries no icon"
}
expect_desktop_identity VELDRANOX

# The dialog asks for a title and a border only, and for no function but moving.
[[ $(prop VELDRANOX _MOTIF_WM_HINTS) == *'= 0x3, 0x4, 0xa, 0x0, 0x0' ]] ||
  fail "the dialog's Motif hints are $(prop VELDRANOX _MOTIF_WM_HINTS)"
if [[ $manager != none ]]; then
  # A loaded machine may show the window before its manager has written what it allows.
  wait_for 100 allows VELDRANOX MOVE || fail "$manager did not manage the dialog"
  actions=$(prop VELDRANOX _NET_WM_ALLOWED_ACTIONS)
  for action in ${refused[$manager]}; do
    [[ $actions != *"_NET_WM_ACTION_$action"* ]] || fail "$manager allows $action: $actions"
  done
  # Alt+F4 leaves the dialog as it is: its only ways out are its own buttons.
  activate VELDRANOX
  xdotool key alt+F4
  sleep 0.5
  shown VELDRANOX && ! ended || fail "Alt+F4 closed the dialog"
fi

# Enter on the dialog presses "OK", its default button: the focus is on the one live option.
activate VELDRANOX
xdotool key Return
wait_for 100 shown Form2 || fail "Enter did not open the sheet"
wait_for 100 gone VELDRANOX || fail "the dialog stayed after OK"
expect_desktop_identity Form2
if [[ $manager != none ]]; then
  wait_for 100 allows Form2 CLOSE ||
    fail "the sheet cannot be closed by $manager: $(prop Form2 _NET_WM_ALLOWED_ACTIONS)"
fi

# By keyboard alone: the focus opens on the race selected; Tab, then Enter confirms it, and the
# focus goes to FICHE, where Enter, Space and a held Space do nothing at all.
# Seven Tabs lead from the Homme past the seven races after it to the confirmation.
activate Form2
xdotool key --delay 50 Tab Tab Tab Tab Tab Tab Tab Return
sleep 0.3
xdotool key Return Return space space space space
sleep 0.5
! ended || fail "a repeated key after the confirmation reached QUITTER"
shown Form2 || fail "the sheet went after the confirmation"
[[ $(prop Form2 WM_NAME) == *'"Form2"'* ]] || fail "the sheet's title is $(prop Form2 WM_NAME)"

if [[ $manager != none ]]; then
  # The window manager closes the sheet, which ends the program.
  activate Form2
  xdotool key alt+F4
  wait_for 100 ended || fail "Alt+F4 on the sheet did not end the program"
else
  # Shift+Tab from FICHE goes back to the race's confirmation, which is off: past the races
  # too, round to "QUITTER" at the chain's end; Space there ends the program.
  xdotool key shift+Tab space
  wait_for 100 ended || fail "QUITTER by keyboard did not end the program"
fi
expect_status_zero
echo "PASS ($manager): class, icon, the dialog's title bar, Enter on OK, the keyboard's play"
