#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on a virtual X server, driven by real mouse clicks: "OK" on the start-up
# dialog must bring the window "Form2" and take "VELDRANOX" away, and "QUITTER" on the sheet
# must end the program with status 0. The clicks go where the twips of the two windows put
# the buttons; no window manager runs, so the windows have no frame. Every wait is bounded.
set -euo pipefail

program=${1:?usage: click_through.sh PATH_TO_VELDRANOX}
source "$(dirname "$0")/../support/x11.sh"
require_tools Xvfb xdotool

start_xvfb
start_program "$program"

wait_first_window VELDRANOX
# The dialog's client area sits at (6000, 4710) twips and measures 3315 x 1950.
expected="$(px 6000) $(px 4710) $(px 3315) $(px 1950)"
wait_for 100 at_geometry VELDRANOX "$expected" ||
  fail "VELDRANOX at $(geometry_of VELDRANOX), not $expected"

# "OK": Command1 at (120, 1080), 1335 x 375, in Frame1 at (120, 120).
click_until "$(px $((6000 + 120 + 120 + 1335 / 2)))" "$(px $((4710 + 120 + 1080 + 375 / 2)))" \
  shown Form2 || fail "the window Form2 did not appear after OK"
wait_for 100 gone VELDRANOX || fail "the window VELDRANOX did not go after OK"
# Without a frame the sheet's outer rectangle, 10050 x 10740 at (2500, 120), is its client.
expected="$(px 2500) $(px 120) $(px 10050) $(px $((10740 + sheet_bars_twips)))"
wait_for 100 at_geometry Form2 "$expected" || fail "Form2 at $(geometry_of Form2), not $expected"

# "QUITTER": Command15 at (120, 5640), 2055 x 1095, on the window itself.
click_until "$(px $((2500 + 120 + 2055 / 2)))" "$(px $((120 + sheet_menu_twips + 5640 + 1095 / 2)))" ended ||
  fail "the program did not end after QUITTER"
expect_status_zero
echo "PASS: OK opened Form2, closed VELDRANOX, and QUITTER ended the program with status 0"
