# SPDX-License-Identifier: GPL-3.0-or-later
"""The sheet's tooltips, menu bar and status bar on a real display, read over AT-SPI.

Run by sheet_bars.sh under openbox once the start-up dialog is shown; the mouse and the keys go
through xdotool as a player's would. Exits 1 with the first thing that is not as it should be.
"""
import os
import subprocess
import sys

import pyatspi

sys.dont_write_bytecode = True  # no bytecode beside the shared module, even when run by hand
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from atspi_client import (application, fail, find, heard, keyboard_to, listen, pump,  # noqa: E402
                          walk, window, xdotool)


def keys(*names):
    xdotool("key", "--delay", "80", *names)
    pump(0.6)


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


# Each event heard: its type, its object's role and name.
listen(("object:property-change:accessible-name",),
       lambda event: (event.type, event.source.getRoleName(), event.source.name))

app = application()
dialog = window(app, "VELDRANOX")
find(dialog, "push button", "OK").queryAction().doAction(0)
sheet = window(app, "Fiche de héros")
keyboard_to("^Form2$", check=False)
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
