#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A window of the program destroyed from outside (xdotool windowclose, as a dying window
# manager would) must end the program as the user's way out of that window would, with status
# 0: the start-up dialog as its "QUITTER", the sheet as closing it by its title bar; the
# refusal of the Troll as answered, after which the sheet goes on.
set -euo pipefail

program=${1:?usage: destroyed_window.sh PATH_TO_VELDRANOX}
source "$(dirname "$0")/../support/x11.sh"
require_tools Xvfb xdotool

destroy() { xdotool windowclose "$(visible_window "$1")"; }

start_xvfb

# The start-up dialog.
start_program "$program"
wait_first_window VELDRANOX
destroy VELDRANOX
wait_for 100 ended || fail "the program ran on after its dialog was destroyed"
expect_status_zero

# "OK" on the dialog at (6000, 4710): Command1 at (120, 1080), 1335 x 375, in Frame1 at
# (120, 120).
open_sheet() {
  start_program "$program"
  wait_first_window VELDRANOX
  click_until "$(px $((6000 + 120 + 120 + 1335 / 2)))" "$(px $((4710 + 120 + 1080 + 375 / 2)))" \
    shown Form2 || fail "the window Form2 did not appear after OK"
  wait_for 100 gone VELDRANOX || fail "the window VELDRANOX did not go after OK"
}

# The sheet.
open_sheet
destroy Form2
wait_for 100 ended || fail "the program ran on after its sheet was destroyed"
expect_status_zero

# The refusal of the Troll: Option4 at (120, 1320), 1935 x 255, confirmed by Command1 at
# (720, 1680), 2895 x 495, both in Frame1 at (120, 120) on the sheet at (2500, 120). The option
# is clicked twice, a while apart, in case the first click came before the sheet took input.
open_sheet
for _ in 1 2; do
  click_at "$(px $((2500 + 240 + 1935 / 2)))" "$(px $((120 + sheet_menu_twips + 240 + 1320 + 255 / 2)))"
  sleep 0.5
done
click_until "$(px $((2500 + 120 + 720 + 2895 / 2)))" "$(px $((120 + sheet_menu_twips + 120 + 1680 + 495 / 2)))" \
  shown Troll || fail "the refusal of the Troll did not appear"
destroy Troll
wait_for 100 gone Troll || fail "the refusal of the Troll stayed after it was destroyed"
# Answered, the box no longer holds the sheet: its "QUITTER", Command15 at (120, 5640),
# 2055 x 1095, ends the program.
click_until "$(px $((2500 + 120 + 2055 / 2)))" "$(px $((120 + sheet_menu_twips + 5640 + 1095 / 2)))" ended ||
  fail "the sheet took no click after the refusal of the Troll was destroyed"
expect_status_zero
echo "PASS: a window destroyed from outside ends the program, or answers the box, with status 0"
