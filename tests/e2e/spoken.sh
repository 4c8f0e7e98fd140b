#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program as a blind player hears it: Orca, the desktop's screen reader, started beside it
# on a virtual X server under openbox, with speech on but sent to a speech server of the test's
# own that says nothing; every line Orca would speak reaches its debug log. The sheet is played
# by keyboard, step by step, and what Orca speaks is compared with the sentences expected.
set -euo pipefail

program=${1:?usage: spoken.sh PATH_TO_VELDRANOX PATH_TO_VELDRANOX_SCRIPT}
driver=${2:?usage: spoken.sh PATH_TO_VELDRANOX PATH_TO_VELDRANOX_SCRIPT}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/atspi.sh"
source "$here/../support/x11.sh"
require_tools Xvfb xdotool xprop openbox orca

# Orca, the program and their settings see only the test's own folders (x11.sh makes them);
# GSettings keeps what Orca sets in memory.
export XDG_STATE_HOME=$work/state GSETTINGS_BACKEND=memory
mkdir -p "$XDG_STATE_HOME" "$work/orca"
cp "$here/../support/orca/user-settings.conf" "$here/../support/orca/orca-customizations.py" \
  "$work/orca/"

# An Elfe with her race confirmed and an attack of 1D8+1 bought, saved to a file of her own, so
# that Ctrl+S writes there without a file dialog.
hero=$work/home/aelys.veldranox
printf 'click Command1\nclick Option6\nclick Command1\nclick Command13\nclick Command19\nclick Command19\nclick Command21\nclick Command23\nsave %s\n' \
  "$hero" | "$driver" >"$work/driver.log" 2>&1 || fail "the driver did not save the hero"

start_xvfb
start_openbox
start_accessibility_bus
trap 'kill "$launcher_pid" 2>/dev/null || true; cleanup' EXIT

# Orca speaks English here, whatever the machine's language: the roles it names are its own.
PYTHONPATH=$here/../support/orca \
  orca --user-prefs "$work/orca" --debug-file "$work/orca.out" >"$work/orca.log" 2>&1 &
orca_pid=$!
trap 'kill "$orca_pid" "$launcher_pid" 2>/dev/null || true; cleanup' EXIT
orca_up() { grep -q "SPEECH OUTPUT: 'Screen reader on.'" "$work/orca.out" 2>/dev/null; }
# Orca takes seconds to start, and many more on a loaded machine (a build beside the tests).
wait_for 900 orca_up || fail "Orca did not start within 90 s"

start_program "$program" "$hero"
wait_first_window Form2
/usr/bin/python3 "$here/spoken.py" "$work/orca.out" >"$work/heard.log" 2>&1 ||
  fail "Orca did not speak what the player must hear"
cat "$work/heard.log"
wait_for 100 ended || fail "the program did not end after Ctrl+Q"
expect_status_zero
