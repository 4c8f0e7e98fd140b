# SPDX-License-Identifier: GPL-3.0-or-later
"""What the end-to-end scripts that play the program by keyboard and read it share.

The keys and the windows go through xdotool as a player's would; the program is read over
AT-SPI with pyatspi: the events heard, the bus pumped, the application, its windows and the
controls below them found, and a failure that shows the last events heard. pyatspi is loaded
only by the functions that read the bus, so that a script that only listens to Orca stays off
it.

A script sets sys.dont_write_bytecode before it puts this folder on its path and imports the
module, so that no bytecode is written into the tree, whether it runs under its shell script or
by hand.
"""
import subprocess
import sys
import time

NBSP = "\u00a0"
heard = []  # what the listener kept of each event, as it was read


def xdotool(*args, check=True):
    subprocess.run(["xdotool", *args], check=check)


def press(names, then):
    """Presses the keys one at a time, each once `then` has waited after the one before."""
    for name in names:
        xdotool("key", name)
        then()


def keyboard_to(title, how="windowactivate", check=True):
    """Gives the keyboard to the visible window of that title (a pattern), as a click would."""
    xdotool("search", "--onlyvisible", "--name", title, how, "--sync", check=check)


def listen(kinds, read):
    """Keeps in `heard` what `read` makes of each event of these kinds; None keeps nothing."""
    import pyatspi

    def hear(event):
        try:
            what = read(event)
        except Exception:  # an object gone by the time the event is read
            return
        if what is not None:
            heard.append(what)

    for kind in kinds:
        pyatspi.Registry.registerEventListener(hear, kind)


def pump(seconds):
    """Lets the events that arrive in the next moments reach the listener."""
    from gi.repository import GLib

    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)


def settle():
    """Pumps for a while, and on while events still come, up to a few seconds."""
    pump(0.3)
    for _ in range(15):
        count = len(heard)
        pump(0.2)
        if len(heard) == count:
            return


def fail(message):
    """Says what is wrong, with the last events heard, and ends the script with status 1."""
    print("FAIL:", message)
    for event in heard[-30:]:
        print("  heard", event)
    sys.exit(1)


def application():
    """The program on the accessibility bus, once it is there."""
    import pyatspi

    for _ in range(100):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and "veldranox" in (app.name or "").lower():
                return app
        pump(0.1)
    fail("the program is not on the accessibility bus")


def window(app, name):
    """The program's visible window of that name, once it shows."""
    import pyatspi

    for _ in range(100):
        for w in app:
            if w is not None and w.name == name and w.getState().contains(pyatspi.STATE_VISIBLE):
                return w
        pump(0.1)
    fail(f"no window {name!r} on the bus")


def walk(at, shut=()):
    """The tree below `at`; below an object of a role in `shut`, nothing is read."""
    yield at
    if at.getRoleName() in shut:
        return
    for child in at:
        if child is not None:
            yield from walk(child, shut)


def find(root, role, name, shut=()):
    """The first object of that role and name below `root`; a failure if there is none."""
    for o in walk(root, shut):
        if o.getRoleName() == role and o.name == name:
            return o
    fail(f"no {role} {name!r}")
