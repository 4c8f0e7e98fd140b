#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The sheet's bars and tooltips on a real display, under openbox, read by a real accessibility
# client (pyatspi) in a D-Bus session of its own: the mouse resting on a greyed button and on
# the attack panel's "Valider" shows a tooltip window with the button's help; F10 opens the
# menu bar; after Ctrl+S the status bar's message is heard.
set -euo pipefail

program=${1:?usage: sheet_bars.sh PATH_TO_VELDRANOX}
here=$(dirname "$0")
source "$here/../support/atspi.sh"
source "$here/../support/x11.sh"
require_tools Xvfb xdotool xprop openbox

# The file dialog of the first save opens in the documents folder of the test's own home.
mkdir -p "$HOME/Documents"

start_xvfb
start_openbox
start_accessibility_bus
trap 'kill "$launcher_pid" 2>/dev/null || true; cleanup' EXIT

start_program "$program"
wait_first_window VELDRANOX
/usr/bin/python3 "$here/sheet_bars.py" >"$work/bars.log" 2>&1 || fail "the reader failed: $(cat "$work/bars.log")"
cat "$work/bars.log"
[[ -f $HOME/Documents/aelys.veldranox ]] || fail "Ctrl+S wrote no aelys.veldranox"
wait_for 100 ended || fail "the program did not end after Ctrl+Q"
expect_status_zero
