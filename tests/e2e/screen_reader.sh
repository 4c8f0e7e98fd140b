#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on a virtual X server, read by a real accessibility client (pyatspi) over
# the desktop's accessibility bus, in a D-Bus session of its own: the roles, names and states
# a screen reader finds, and the focus and description events it hears, step by step, while
# the sheet is played by keyboard.
set -euo pipefail

program=${1:?usage: screen_reader.sh PATH_TO_VELDRANOX}
here=$(dirname "$0")
# A session bus of its own, which the accessibility bus is found through.
if [[ -z ${DBUS_SESSION_BUS_ADDRESS:-} || -z ${VELDRANOX_OWN_SESSION:-} ]]; then
  command -v dbus-run-session >/dev/null ||
    { echo "FAIL: dbus-run-session is missing (scripts/install-deps installs it)" >&2; exit 1; }
  VELDRANOX_OWN_SESSION=1 exec dbus-run-session -- bash "$0" "$@"
fi
source "$here/../support/x11.sh"
require_tools Xvfb xdotool
launcher=/usr/libexec/at-spi-bus-launcher
[[ -x $launcher ]] || fail "$launcher is missing (at-spi2-core)"
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || fail "pyatspi is missing (python3-pyatspi)"

start_xvfb
"$launcher" --launch-immediately >"$work/at-spi.log" 2>&1 &
launcher_pid=$!
trap 'kill "$launcher_pid" 2>/dev/null || true; cleanup' EXIT
# Qt speaks to the bus once it is there, screen reader or not.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
bus_up() { dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus \
  org.a11y.Bus.GetAddress >/dev/null 2>&1; }
wait_for 100 bus_up || fail "the accessibility bus did not start"

start_program "$program"
wait_first_window VELDRANOX
/usr/bin/python3 "$here/screen_reader.py" >"$work/reader.log" 2>&1 || fail "the reader failed"
cat "$work/reader.log"
wait_for 100 ended || fail "the program did not end after QUITTER"
expect_status_zero
