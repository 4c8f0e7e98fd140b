# SPDX-License-Identifier: GPL-3.0-or-later
"""What a screen reader finds in the running program, read over AT-SPI with pyatspi.

Run by screen_reader.sh once the start-up dialog is shown; the keys go through xdotool as a
player's would. Exits 1 with the first thing that is not as it should be.
"""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

heard = []  # (event type, role, name, the description as the event finds it)


def listen(event):
    source = event.source
    try:
        heard.append((event.type, source.getRoleName(), source.name, source.description))
    except Exception:  # an object gone by the time the event is read
        pass


def pump(seconds):
    """Lets the events that arrive in the next moments reach the listener."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)


def fail(message):
    print("FAIL:", message)
    for event in heard[-30:]:
        print("  heard", event)
    sys.exit(1)


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "60", *names], check=True)
    pump(0.6)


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
            if w is not None and w.name == name and \
                    w.getState().contains(pyatspi.STATE_VISIBLE):
                return w
        pump(0.1)
    fail(f"no window {name!r} on the bus")


def walk(at):
    yield at
    for child in at:
        if child is not None:
            yield from walk(child)


def find(root, role, name):
    for o in walk(root):
        if o.getRoleName() == role and o.name == name:
            return o
    fail(f"no {role} {name!r}")


def focused(root):
    return [o for o in walk(root) if o.getState().contains(pyatspi.STATE_FOCUSED)]


for kind in ("object:property-change:accessible-description",
             "object:property-change:accessible-name", "object:state-changed:focused"):
    pyatspi.Registry.registerEventListener(listen, kind)

app = application()
dialog = window(app, "VELDRANOX")
if dialog.getRoleName() != "dialog":
    fail(f"the start-up dialog is a {dialog.getRoleName()}")
ok = find(dialog, "push button", "OK")
ok.queryAction().doAction(0)

sheet = window(app, "Fiche de héros")
if sheet.getRoleName() != "frame":
    fail(f"the sheet is a {sheet.getRoleName()}")
# No window manager gives the keyboard to a new window: the test does, as a click would.
subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Form2$", "windowfocus",
                "--sync"], check=True)
pump(0.5)
names = {o.name for o in walk(sheet)}
for hidden in ("RACE ENABLED", "Fiche visible", "Label visible", "v", "10"):
    if hidden in names:
        fail(f"the hidden {hidden!r} is in the tree")
for o in walk(sheet):
    if not o.getState().contains(pyatspi.STATE_VISIBLE):
        fail(f"the hidden {o.getRoleName()} {o.name!r} is in the tree")
now = [o.name for o in focused(sheet)]
if now != ["Homme/Femme"]:
    fail(f"the sheet opens with the focus on {now}")

# Seven Tabs to the race's confirmation, then Enter: the focus moves to FICHE, and it is said.
heard.clear()
keys(*["Tab"] * 7, "Return")
fiche = [o for o in focused(sheet)]
if [(o.getRoleName(), o.name) for o in fiche] not in ([("panel", "FICHE")],
                                                       [("grouping", "FICHE")]):
    fail(f"after the confirmation the focus is on {[(o.getRoleName(), o.name) for o in fiche]}")
if not any(e[0].startswith("object:state-changed:focused") and e[2] == "FICHE" for e in heard):
    fail("the focus on FICHE was not announced")

# Tab goes on into FICHE; Space on the "+" of Point De Vie is announced on that button.
keys("Tab")
now = [o.name for o in focused(sheet)]
if now != ["Augmenter Point De Vie"]:
    fail(f"Tab from FICHE went to {now}")
heard.clear()
keys("space")
said = [e for e in heard if e[0] == "object:property-change:accessible-description"
        and e[2] == "Augmenter Point De Vie"]
if not said or said[-1][3] != "Point De Vie : 2, 76 demi-points restants":
    fail(f"the press was not announced on the button: {said}")

# The attack panel: its dice are read as one text, none of their pieces apart.
keys(*["Tab"] * 6)  # past the five live "+" of the other rows to "Attaque"
now = [o.name for o in focused(sheet)]
if now != ["Attaque"]:
    fail(f"six Tabs on, the focus is on {now}")
keys("Return")
panel = [(o.getRoleName(), o.name) for o in focused(sheet)]
if panel not in ([("panel", "Attaque")], [("grouping", "Attaque")]):
    fail(f"after Attaque the focus is on {panel}")
labels = [o.name for o in walk(sheet) if o.getRoleName() == "label"]
if "Attaque : 1D4+0" not in labels or {"1", "D", "4"} & set(labels):
    fail(f"the dice are read as {labels}")

# And out: QUITTER, pressed through its action.
find(sheet, "push button", "Quitter").queryAction().doAction(0)
print("PASS: roles, names, states and the events of the confirmation and of a press")
