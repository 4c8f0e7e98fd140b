#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on a virtual X server, under a light window manager (openbox or metacity)
# or under none, as the first argument says. It checks what a desktop makes of the windows: the
# class and icon that task bars match with the desktop entry; a start-up dialog that says it is
# a dialog out of the task bar, transient for no window, and shows no button that does nothing;
# the keyboard on each window as it opens, with nothing clicked or activated by the test, so
# that Enter presses "OK" at once and Ctrl+Q reaches the sheet; and a sheet played by keyboard
# where repeated keys never reach "QUITTER".
# Metacity follows the dialog's hints whole: it allows the dialog no close, minimise or
# maximise, and draws a title-bar button only for what it allows, so its allowed actions say
# which buttons it draws. Openbox draws its close and minimise buttons on every window that has
# a title, whatever the window asks: there the dialog gives up its title, and its frame is a
# border alone. Either way Alt+F4 leaves the dialog, and closes the sheet.
# Every wait is bounded. That the keys confirm the race and move the focus is read over AT-SPI
# by screen_reader.sh; here, that the keys after it reach nothing.
set -euo pipefail

usage="usage: desktop.sh openbox|metacity|none PATH_TO_VELDRANOX"
manager=${1:?$usage}
program=${2:?$usage}
source "$(dirname "$0")/../support/x11.sh"
require_tools Xvfb xdotool xprop

case $manager in openbox | metacity | none) ;; *) fail "$usage" ;; esac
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
# The pointer outside every window: keys reach a window only where it has the keyboard.
xdotool mousemove 0 0
start_program "$program"
wait_first_window VELDRANOX

prop() { xprop -id "$(visible_window "$1")" "$2" 2>/dev/null; }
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

# A dialog out of the task bar and the pager, transient for no window: metacity calls a
# transient hint for a window it does not manage invalid.
[[ $(prop VELDRANOX _NET_WM_WINDOW_TYPE) == *'= _NET_WM_WINDOW_TYPE_DIALOG' ]] ||
  fail "the dialog's type is $(prop VELDRANOX _NET_WM_WINDOW_TYPE)"
[[ $(prop VELDRANOX _NET_WM_STATE) == *_NET_WM_STATE_SKIP_TASKBAR* ]] ||
  fail "the dialog is in the task bar: $(prop VELDRANOX _NET_WM_STATE)"
[[ $(prop VELDRANOX WM_TRANSIENT_FOR) == *'not found'* ]] ||
  fail "the dialog is transient: $(prop VELDRANOX WM_TRANSIENT_FOR)"

# The X server's focus, as a window id in decimal, as xdotool writes it.
focus_on() { [[ $(xdotool getwindowfocus 2>/dev/null) == "$(visible_window "$1")" ]]; }
motif() { prop VELDRANOX _MOTIF_WM_HINTS; }
# The frame's top is as thin as its other sides: no title bar, so no button in it.
untitled() {
  local extents
  extents=$(prop VELDRANOX _NET_FRAME_EXTENTS)
  [[ $extents =~ =\ ([0-9]+),\ ([0-9]+),\ ([0-9]+),\ ([0-9]+) ]] &&
    ((BASH_REMATCH[3] == BASH_REMATCH[4]))
}
if [[ $manager == none ]]; then
  # The hints ask for a title and a border only, and for no function but moving.
  [[ $(motif) == *'= 0x3, 0x4, 0xa, 0x0, 0x0' ]] || fail "the dialog's Motif hints are $(motif)"
else
  # A loaded machine may show the window before its manager has written what it allows.
  wait_for 100 allows VELDRANOX MOVE || fail "$manager did not manage the dialog"
  if [[ $manager == metacity ]]; then
    [[ $(motif) == *'= 0x3, 0x4, 0xa, 0x0, 0x0' ]] || fail "the dialog's Motif hints are $(motif)"
    untitled && fail "metacity drew no title: $(prop VELDRANOX _NET_FRAME_EXTENTS)"
    for action in CLOSE MINIMIZE MAXIMIZE_HORZ MAXIMIZE_VERT RESIZE FULLSCREEN; do
      ! allows VELDRANOX "$action" ||
        fail "metacity allows $action: $(prop VELDRANOX _NET_WM_ALLOWED_ACTIONS)"
    done
  else
    # Openbox allowed closing and minimising: the dialog keeps its border alone.
    wait_for 50 untitled ||
      fail "openbox draws a title bar, with its buttons: $(prop VELDRANOX _NET_FRAME_EXTENTS)"
    [[ $(motif) == *'= 0x3, 0x4, 0x2, 0x0, 0x0' ]] || fail "the dialog's Motif hints are $(motif)"
    ! allows VELDRANOX RESIZE || fail "openbox allows resizing the dialog"
  fi
fi

# The dialog has the keyboard as it opens, with nothing clicked or activated.
wait_for 50 focus_on VELDRANOX ||
  fail "the dialog did not take the keyboard: $(xdotool getwindowfocus getwindowname 2>&1)"
if [[ $manager != none ]]; then
  # Alt+F4 leaves the dialog as it is: its only ways out are its own buttons.
  xdotool key alt+F4
  sleep 0.5
  shown VELDRANOX && ! ended || fail "Alt+F4 closed the dialog"
fi

# Enter on the dialog presses "OK", its default button: the focus is on the one live option.
xdotool key Return
wait_for 100 shown Form2 || fail "Enter did not open the sheet"
wait_for 100 gone VELDRANOX || fail "the dialog stayed after OK"
expect_desktop_identity Form2
if [[ $manager != none ]]; then
  wait_for 100 allows Form2 CLOSE ||
    fail "the sheet cannot be closed by $manager: $(prop Form2 _NET_WM_ALLOWED_ACTIONS)"
fi
# The sheet takes the keyboard as it opens, where no window manager gives it either.
wait_for 50 focus_on Form2 ||
  fail "the sheet did not take the keyboard: $(xdotool getwindowfocus getwindowname 2>&1)"

# By keyboard alone: the focus opens on the race selected; Tab, then Enter confirms it, and the
# focus goes to FICHE, where Enter, Space and a held Space do nothing at all.
# Seven Tabs lead from the Homme past the seven races after it to the confirmation.
xdotool key --delay 50 Tab Tab Tab Tab Tab Tab Tab Return
sleep 0.3
xdotool key Return Return space space space space
sleep 0.5
! ended || fail "a repeated key after the confirmation reached QUITTER"
shown Form2 || fail "the sheet went after the confirmation"
[[ $(prop Form2 WM_NAME) == *'"Form2"'* ]] || fail "the sheet's title is $(prop Form2 WM_NAME)"

case $manager in
  metacity)
    # The window manager closes the sheet, which ends the program.
    xdotool key alt+F4
    wait_for 100 ended || fail "Alt+F4 on the sheet did not end the program"
    ;;
  openbox)
    # Shift+Tab from FICHE goes back to the race's confirmation, which is off: past the races
    # too, round to "QUITTER" at the chain's end; Space there ends the program.
    xdotool key shift+Tab space
    wait_for 100 ended || fail "QUITTER by keyboard did not end the program"
    ;;
  none)
    # With the pointer outside every window, the keys still reach the sheet.
    xdotool key ctrl+q
    wait_for 100 ended || fail "Ctrl+Q did not end the program"
    ;;
esac
if [[ $manager == metacity ]] && grep -i 'invalid' "$work/$manager.log" >&2; then
  fail "metacity found a hint of the program's invalid"
fi
expect_status_zero
echo "PASS ($manager): class, icon, the dialog's type and frame, the keyboard as each window opens, Enter on OK, the keyboard's play"
