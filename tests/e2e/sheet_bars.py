# SPDX-License-Identifier: GPL-3.0-or-later
"""The sheet's tooltips, menu bar and status bar on a real display, read over AT-SPI.

Run by sheet_bars.sh under openbox once the start-up dialog is shown; the mouse and the keys go
through xdotool as a player's would. Exits 1 with the first thing that is not as it should be.
"""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

heard = []  # (event type, role, name)


def listen(event):
    try:
        heard.append((event.type, event.source.getRoleName(), event.source.name))
    except Exception:  # an object gone by the time the event is read
        pass


def pump(seconds):
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)


def fail(message):
    print("FAIL:", message)
    for event in heard[-20:]:
        print("  heard", event)
    sys.exit(1)


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True)


def keys(*names):
    xdotool("key", "--delay", "80", *names)
    pump(0.6)


def walk(at):
    yield at
    for child in at:
        if child is not None:
            yield from walk(child)


def application():
    for _ in range(100):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and "veldranox" in (app.name or "").lower():
                return app
        pump(0.1)
    fail("the program is not on the accessibility bus")


def window(app, name):
    for _ in range(100):
        for w in app:
            if w is not None and w.name == name and w.getState().contains(pyatspi.STATE_VISIBLE):
                return w
        pump(0.1)
    fail(f"no window {name!r} on the bus")


def find(root, role, name):
    for o in walk(root):
        if o.getRoleName() == role and o.name == name:
            return o
    fail(f"no {role} {name!r}")


def visible_client_windows():
    """The program's windows that X shows now."""
    out = subprocess.run(["xdotool", "search", "--onlyvisible", "--class", "veldranox"],
                         capture_output=True, text=True).stdout
    return set(out.split())


def rest_on(control, sheet_windows):
    """Rests the mouse on the control and returns the text of the tooltip window that shows."""
    x, y, w, h = control.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    xdotool("mousemove", str(x + w // 2), str(y + h // 2))
    pump(0.2)
    xdotool("mousemove_relative", "--", "1", "1")
    for _ in range(40):
        pump(0.1)
        extra = visible_client_windows() - sheet_windows
        if not extra:
            continue
        for top in application():
            name = top.name if top is not None and top.getRoleName() == "tool tip" else ""
            if name:
                # Away again, so that the next rest starts a new tooltip.
                xdotool("mousemove", "5", "5")
                pump(0.6)
                return name
    fail(f"no tooltip window showed on {control.name!r}; windows: {visible_client_windows()}")


for kind in ("object:property-change:accessible-name",):
    pyatspi.Registry.registerEventListener(listen, kind)

app = application()
dialog = window(app, "VELDRANOX")
find(dialog, "push button", "OK").queryAction().doAction(0)
sheet = window(app, "Fiche de héros")
subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Form2$", "windowactivate",
                "--sync"], check=False)
pump(0.5)
sheet_windows = visible_client_windows()

# The race confirmed by the keys, the greyed "-" of Point De Vie tells why when the mouse rests.
keys(*["Tab"] * 7, "Return")
minus = find(sheet, "push button", "Diminuer Point De Vie")
if minus.getState().contains(pyatspi.STATE_ENABLED):
    fail("the - of Point De Vie is not greyed at the race's minimum")
tip = rest_on(minus, sheet_windows)
if "Minimum de la race atteint" not in tip:
    fail(f"the tooltip of the greyed - says {tip!r}")

# The attack panel's "Valider" says its cost and why it is greyed.
attack = find(sheet, "push button", "Attaque")
attack.queryAction().doAction(0)
pump(0.6)
valider = [o for o in walk(sheet) if o.getRoleName() == "push button" and o.name.startswith("Valider")
           and o.getState().contains(pyatspi.STATE_SHOWING) and o.name != "Valider la race du héro"]
if not valider:
    fail("no Valider on the attack panel")
tip = rest_on(valider[0], sheet_windows)
if "demi-point" not in tip:
    fail(f"the tooltip of Valider says {tip!r}")

# F10 opens the menu bar's first menu, "Héros".
def shown_items():
    """The menu entries shown now, in the menu bar's menus."""
    return [o.name for o in walk(sheet) if o.getRoleName() == "menu item"
            and o.getState().contains(pyatspi.STATE_SHOWING)]


if "Nouveau héros" in shown_items():
    fail("the menu Héros shows before F10")
keys("F10")
if "Nouveau héros" not in shown_items():
    fail(f"F10 did not open the menu Héros: {shown_items()}")
keys("Escape", "Escape")

# Ctrl+S asks where, the first time; the status bar then says where the hero went.
heard.clear()
keys("ctrl+s")
pump(1.0)
xdotool("type", "--delay", "50", "aelys")
keys("Return")
pump(1.0)
told = "Héros enregistré dans «\u00a0aelys.veldranox\u00a0»"
if not any(e[0] == "object:property-change:accessible-name" and e[2] == told for e in heard):
    fail(f"the status bar's message was not heard: {told!r}")
status = [o for o in walk(sheet) if o.getRoleName() == "status bar"]
if not status:
    fail("the sheet has no status bar on the bus")
if told not in [o.name for o in walk(status[0])]:
    fail(f"the status bar reads {[o.name for o in walk(status[0])]}")

keys("ctrl+q")
print("PASS: tooltips show on a greyed - and on Valider, F10 opens Héros, Ctrl+S is told")
