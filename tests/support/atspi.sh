# SPDX-License-Identifier: GPL-3.0-or-later
# What the tests that read the program over AT-SPI share; sourced, not run. Sourced first,
# before x11.sh, it runs the script again, once, in a D-Bus session of its own, through which
# the accessibility bus is found; after x11.sh, start_accessibility_bus starts that bus.
if [[ -z ${DBUS_SESSION_BUS_ADDRESS:-} || -z ${VELDRANOX_OWN_SESSION:-} ]]; then
  command -v dbus-run-session >/dev/null ||
    { echo "FAIL: dbus-run-session is missing (scripts/install-deps installs it)" >&2; exit 1; }
  VELDRANOX_OWN_SESSION=1 exec dbus-run-session -- bash "$0" "$@"
fi

# Starts the accessibility bus (its pid in launcher_pid, for the caller's trap) and waits until
# it answers; Qt speaks to it from the start, screen reader or not.
start_accessibility_bus() {
  local launcher=/usr/libexec/at-spi-bus-launcher
  [[ -x $launcher ]] || fail "$launcher is missing (at-spi2-core)"
  /usr/bin/python3 -c 'import pyatspi' 2>/dev/null || fail "pyatspi is missing (python3-pyatspi)"
  # The session bus started before x11.sh gave the scratch folders: the services that it starts
  # on demand (dconf among them) get them too, or they write into the user's own.
  dbus-update-activation-environment HOME XDG_DATA_HOME XDG_CONFIG_HOME XDG_CACHE_HOME \
    XDG_RUNTIME_DIR >"$work/activation.log" 2>&1 || fail "the session bus kept the user's folders"
  "$launcher" --launch-immediately >"$work/at-spi.log" 2>&1 &
  launcher_pid=$!
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
  bus_up() { dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus \
    org.a11y.Bus.GetAddress >/dev/null 2>&1; }
  wait_for 100 bus_up || fail "the accessibility bus did not start"
}
