#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on a virtual X server, read by a real accessibility client (pyatspi) over
# the desktop's accessibility bus, in a D-Bus session of its own: the roles, names and states
# a screen reader finds, and the focus and description events it hears, step by step, while
# the sheet is played by keyboard.
set -euo pipefail

program=${1:?usage: screen_reader.sh PATH_TO_VELDRANOX}
here=$(dirname "$0")
source "$here/../support/atspi.sh"
source "$here/../support/x11.sh"
require_tools Xvfb xdotool

start_xvfb
start_accessibility_bus
trap 'kill "$launcher_pid" 2>/dev/null || true; cleanup' EXIT

start_program "$program"
wait_first_window VELDRANOX
/usr/bin/python3 "$here/screen_reader.py" >"$work/reader.log" 2>&1 || fail "the reader failed"
cat "$work/reader.log"
wait_for 100 ended || fail "the program did not end after QUITTER"
expect_status_zero
