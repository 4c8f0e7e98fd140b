# SPDX-License-Identifier: GPL-3.0-or-later
"""What a screen reader finds in the running program, read over AT-SPI with pyatspi.

Run by screen_reader.sh once the start-up dialog is shown; the keys go through xdotool as a
player's would. Exits 1 with the first thing that is not as it should be.
"""
import os
import subprocess
import sys

import pyatspi

sys.dont_write_bytecode = True  # no bytecode beside the shared module, even when run by hand
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from atspi_client import (NBSP, application, fail, heard, keyboard_to, listen, press,  # noqa: E402
                          pump, settle, window)
from atspi_client import find as find_in, walk as walk_in  # noqa: E402

# Each heard event: (what, role, name, description, shown, window), as it is read.
# The menu bar's closed menus are read when they open, not with the rest of the tree.
MENUS = ("menu bar",)


def window_of(o):
    """The name of the window an object is in."""
    for _ in range(30):
        if o is None or o.getRoleName() in ("frame", "dialog"):
            break
        o = o.parent
    return o.name if o is not None else ""


def read(event):
    source = event.source
    if event.type.startswith("object:state-changed:focused"):
        if not event.detail1:
            return None  # the focus leaving: a reader says where it goes instead
        what = "focus"
    elif event.type.endswith("accessible-description"):
        what = "description"
    elif event.type.startswith("object:state-changed:showing"):
        # A notification that shows is the news a reader says: an action that kept the
        # focus, the status bar's words.
        if not event.detail1 or source.getRoleName() != "notification":
            return None
        what = "news"
    else:
        what = "name"
    # Qt's change names the object, not the text: read, like the rest, as it is now, which
    # is why the keys are pressed one at a time.
    return (what, source.getRoleName(), source.name, source.description,
            source.getState().contains(pyatspi.STATE_SHOWING), window_of(source))


def keys(*names):
    """Presses the keys one by one, each once the events of the one before have been read."""
    press(names, settle)


def give_keyboard_to_sheet():
    """No window manager gives the keyboard back to a window: the test does, as a click would."""
    keyboard_to("^Form2$", "windowfocus")
    pump(0.5)


def walk(at):
    return walk_in(at, MENUS)


def find(root, role, name):
    return find_in(root, role, name, MENUS)


def focused(root):
    return [o for o in walk(root) if o.getState().contains(pyatspi.STATE_FOCUSED)]


listen(("object:property-change:accessible-description",
        "object:property-change:accessible-name", "object:state-changed:focused",
        "object:state-changed:showing"), read)

app = application()
dialog = window(app, "VELDRANOX")
if dialog.getRoleName() != "dialog":
    fail(f"the start-up dialog is a {dialog.getRoleName()}")
ok = find(dialog, "push button", "OK")
ok.queryAction().doAction(0)

sheet = window(app, "Fiche de héros")
if sheet.getRoleName() != "frame":
    fail(f"the sheet is a {sheet.getRoleName()}")
give_keyboard_to_sheet()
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



def focus(role, name, description):
    return ("focus", role, name, description)


def told(role, name, sentence):
    """What an action that kept the focus on that control says: a notification of its own."""
    return ("news", "notification", sentence, "")


FICHE = ("panel", "FICHE")
PANEL = ("panel", "Attaque")


def plus(name, description):
    return focus("push button", name, description)


def code_loaded():
    """Loads a code through its dialog, then gives the keyboard back to the sheet."""
    keys("ctrl+shift+o")
    subprocess.run(["xdotool", "type", "--delay", "30", "1B8D-1BG6-WX9"], check=True)
    keys("Return")
    give_keyboard_to_sheet()


# The sheet played by keyboard from its opening, step by step: the keys, or what the step does,
# and every focus and description event the sheet sends for it, in order. Each action is told
# once, on the control that has the focus at its end; Tab only says where it goes.
STEPS = [
    ("an arrow chooses in the race group", ["Right"],
     [focus("radio button", "Elfe",  # the captions' own spaces
            "CAPACITE : Sagesse, VICE : Peur, 79 demi-points de départ")]),
    ("undone, the focus is back on the race selected", ["ctrl+z"],
     [focus("radio button", "Homme/Femme",
            f"Annulé{NBSP}: race Elfe. Homme/Femme, race à valider, 80 demi-points restants")]),
    ("redone", ["ctrl+y"],
     [focus("radio button", "Elfe",
            f"Rétabli{NBSP}: race Elfe. Elfe, race à valider, 79 demi-points restants")]),
    ("Tab leaves the race group, one stop, for its confirmation", ["Tab"],
     [focus("push button", "Valider la race du héro",
            "Confirme la race choisie et ouvre la fiche")]),
    ("the confirmation goes on to FICHE", ["Return"],
     [focus(*FICHE, f"Elfe validée{NBSP}: 79 demi-points à dépenser")]),
    ("Tab goes into FICHE", ["Tab", "Tab"],
     [plus("Augmenter Point De Vie", "Point De Vie : 1, 79 demi-points restants"),
      plus("Augmenter Force", "Force : 1, 79 demi-points restants")]),
    ("each step is told on its button", ["space"] * 3,
     [told("push button", "Augmenter Force", "Force : 2, 77 demi-points restants"),
      told("push button", "Augmenter Force", "Force : 3, 75 demi-points restants"),
      told("push button", "Augmenter Force", "Force : 4, 73 demi-points restants")]),
    ("the step to the maximum is told on FICHE, where the focus goes", ["space"],
     [focus(*FICHE, "Force : 5, maximum de la race atteint, 71 demi-points restants")]),
    ("undo", ["ctrl+z"],
     [told(*FICHE, f"Annulé{NBSP}: + Force. Force : 4, 73 demi-points restants")]),
    ("redo", ["ctrl+y"],
     [told(*FICHE, f"Rétabli{NBSP}: + Force. Force : 5, maximum de la race atteint, "
                   "71 demi-points restants")]),
    ("Tab through FICHE to the magic grid", ["Tab"] * 8,
     [plus("Augmenter Point De Vie", "Point De Vie : 1, 71 demi-points restants"),
      plus("Diminuer Force", "Force : 5, 71 demi-points restants"),
      plus("Augmenter Endurance", "Endurance : 1, 71 demi-points restants"),
      plus("Augmenter Initiative", "Initiative : 0, 71 demi-points restants"),
      plus("Augmenter Vitesse", "Vitesse : 2, 71 demi-points restants"),
      plus("Augmenter Chance", "Chance : 0, 71 demi-points restants"),
      plus("Attaque", "Ouvre le panneau d'achat de l'attaque"),
      focus("check box", "Blanc, niveau 1", "Cocher coûte 1 point de magie et 1 demi-point")]),
    ("a box ticked", ["space"],
     [told("check box", "Blanc, niveau 1",
           "Blanc niveau 1 coché, 4 points de magie, 70 demi-points restants")]),
    ("undone from the context menu, which opens on its first entry; the focus never left",
     ["Menu", "Return"],
     [told("check box", "Blanc, niveau 1", f"Annulé{NBSP}: Blanc niveau 1. Blanc niveau 1 "
                                          "décoché, 5 points de magie, 71 demi-points restants")]),
    ("redone", ["ctrl+y"],
     [told("check box", "Blanc, niveau 1", f"Rétabli{NBSP}: Blanc niveau 1. Blanc niveau 1 "
                                          "coché, 4 points de magie, 70 demi-points restants")]),
    ("back to Attaque", ["shift+Tab"], [plus("Attaque", "Ouvre le panneau d'achat de l'attaque")]),
    ("Attaque opens its panel", ["Return"],
     [focus(*PANEL, "Vous êtes sur le point d'attribuer 1D4 à l'attaque de votre elfe.")]),
    ("the faces raised twice", ["Tab", "Tab", "space", "space"],
     [plus("Augmenter le nombre de dés", "Attaque : 1D4+0, coût 5 demi-points"),
      plus("Augmenter les faces des dés", "Attaque : 1D4+0, coût 5 demi-points"),
      told("push button", "Augmenter les faces des dés", "Attaque : 1D6+0, coût 7 demi-points"),
      told("push button", "Augmenter les faces des dés", "Attaque : 1D8+0, coût 9 demi-points")]),
    ("the bonus raised three times", ["Tab", "space", "space", "space"],
     [plus("Augmenter le bonus", "Attaque : 1D8+0, coût 9 demi-points"),
      told("push button", "Augmenter le bonus", "Attaque : 1D8+1, coût 11 demi-points"),
      told("push button", "Augmenter le bonus", "Attaque : 1D8+2, coût 13 demi-points"),
      told("push button", "Augmenter le bonus", "Attaque : 1D8+3, coût 15 demi-points")]),
    ("Tab to Valider", ["Tab"] * 3,
     [plus("Diminuer les faces des dés", "Attaque : 1D8+3, coût 15 demi-points"),
      plus("Diminuer le bonus", "Attaque : 1D8+3, coût 15 demi-points"),
      plus("Valider", "Acheter 1D8+3 pour 15 demi-points")]),
    ("the attack bought, back on FICHE", ["Return"],
     [focus(*FICHE, "Attaque 1D8+3 achetée pour 15 demi-points, 55 demi-points restants")]),
    ("Tab to the attack", ["Tab"] * 7,
     [plus("Augmenter Point De Vie", "Point De Vie : 1, 55 demi-points restants"),
      plus("Diminuer Force", "Force : 5, 55 demi-points restants"),
      plus("Augmenter Endurance", "Endurance : 1, 55 demi-points restants"),
      plus("Augmenter Initiative", "Initiative : 0, 55 demi-points restants"),
      plus("Augmenter Vitesse", "Vitesse : 2, 55 demi-points restants"),
      plus("Augmenter Chance", "Chance : 0, 55 demi-points restants"),
      plus("Attaque : 1D8+3", "Ouvre le panneau d'achat de l'attaque")]),
    ("reopened, the panel gives the attack back", ["Return"],
     [focus(*PANEL, f"L'attaque 1D8+3 est rendue{NBSP}: 15 demi-points. Vous êtes sur le point "
                    "d'attribuer 1D4 à l'attaque de votre elfe.")]),
    ("Tab to Annuler", ["Tab"] * 5,
     [plus("Augmenter le nombre de dés", "Attaque : 1D4+0, coût 5 demi-points"),
      plus("Augmenter les faces des dés", "Attaque : 1D4+0, coût 5 demi-points"),
      plus("Augmenter le bonus", "Attaque : 1D4+0, coût 5 demi-points"),
      plus("Diminuer le bonus", "Attaque : 1D4+0, coût 5 demi-points"),
      plus("Annuler", "Ferme le panneau sans acheter d'attaque")]),
    ("Annuler, back on FICHE", ["Return"],
     [focus(*FICHE, "Aucune attaque, 70 demi-points restants")]),
    ("Tab to the second box of Blanc", ["Tab"] * 9,
     [plus("Augmenter Point De Vie", "Point De Vie : 1, 70 demi-points restants"),
      plus("Diminuer Force", "Force : 5, 70 demi-points restants"),
      plus("Augmenter Endurance", "Endurance : 1, 70 demi-points restants"),
      plus("Augmenter Initiative", "Initiative : 0, 70 demi-points restants"),
      plus("Augmenter Vitesse", "Vitesse : 2, 70 demi-points restants"),
      plus("Augmenter Chance", "Chance : 0, 70 demi-points restants"),
      plus("Attaque", "Ouvre le panneau d'achat de l'attaque"),
      focus("check box", "Blanc, niveau 1", "Décocher rend 1 point de magie et 1 demi-point"),
      focus("check box", "Blanc, niveau 2", "Cocher coûte 1 point de magie et 1 demi-point")]),
    ("a new hero, from the hidden grid to the race selected", ["ctrl+n"],
     [focus("radio button", "Homme/Femme",
            f"Nouveau héros{NBSP}: Homme/Femme, race à valider, 80 demi-points restants. "
            f"Nouveau héros{NBSP}: la fiche est vierge")]),
    ("a code loaded", code_loaded,
     [focus(*FICHE, f"Héros chargé{NBSP}: Elfe validée, 0 demi-point restant. "
                    "Héros chargé du code 1B8D-1BG6-WX9")]),
]

for what, action, expected in STEPS:
    heard.clear()
    if callable(action):
        action()
    else:
        keys(*action)
    on_sheet = [e for e in heard if e[5] == "Fiche de héros"]
    said = [e[:4] for e in on_sheet if e[0] in ("focus", "description", "news")]
    # A button's description goes on, after what stands, with its tooltip's lines (the step,
    # its price, the race's limit), which the widget tests read: where a step expects one
    # line, the first is compared.
    said = [e[:3] + (e[3].split("\n")[0],) if e[0] == "focus" and i < len(expected) and
            "\n" not in expected[i][3] else e for i, e in enumerate(said)]
    if said != expected:
        print(f"FAIL: {what}: expected")
        for e in expected:
            print("  ", e)
        fail("but heard " + "".join(f"\n   {e}" for e in said))
    for e in on_sheet:
        if e[2] == "Quitter":
            fail(f"{what}: an event for Quitter: {e}")
        if not e[4]:
            fail(f"{what}: an event for the hidden {e[1]} {e[2]!r}: {e}")

# The attack panel: its dice are read as one text, none of their pieces apart.
keys("Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Return")
panel = [(o.getRoleName(), o.name) for o in focused(sheet)]
if panel != [PANEL]:
    fail(f"after Attaque the focus is on {panel}")
labels = [o.name for o in walk(sheet) if o.getRoleName() == "label"]
if "Attaque : 1D4+0" not in labels or {"1", "D", "4"} & set(labels):
    fail(f"the dice are read as {labels}")

# And out: QUITTER, pressed through its action.
find(sheet, "push button", "Quitter").queryAction().doAction(0)
print(f"PASS: roles, names, states, and the events of {len(STEPS)} steps of play")
