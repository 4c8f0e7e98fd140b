#!/usr/bin/env bash
# A window of the program destroyed from outside (xdotool windowclose, as a dying window
# manager would) must end the program as the user's way out of that window would, with status
# 0: the start-up dialog as its "QUITTER", the sheet as closing it by its title bar.
set -euo pipefail

program=${1:?usage: destroyed_window.sh PATH_TO_VELDRANOX}
source "$(dirname "$0")/../support/x11.sh"
require_tools Xvfb xdotool

px() { echo $((($1 * 2 + 15) / 30)); }

destroy() { xdotool windowclose "$(visible_window "$1")"; }

start_xvfb

# The start-up dialog.
start_program "$program"
wait_first_window VELDRANOX
destroy VELDRANOX
wait_for 100 ended || fail "the program ran on after its dialog was destroyed"
expect_status_zero

# The sheet, once "OK" has opened it: Command1 at (120, 1080), 1335 x 375, in Frame1 at
# (120, 120), on the dialog at (6000, 4710).
start_program "$program"
wait_first_window VELDRANOX
click_until "$(px $((6000 + 120 + 120 + 1335 / 2)))" "$(px $((4710 + 120 + 1080 + 375 / 2)))" \
  shown Form2 || fail "the window Form2 did not appear after OK"
wait_for 100 gone VELDRANOX || fail "the window VELDRANOX did not go after OK"
destroy Form2
wait_for 100 ended || fail "the program ran on after its sheet was destroyed"
expect_status_zero
echo "PASS: a window destroyed from outside ends the program with status 0"
