# SPDX-License-Identifier: GPL-3.0-or-later
"""What Orca speaks while the sheet is played by keyboard, read from Orca's debug log.

Run by spoken.sh once the sheet is shown, with the log's path. Each step presses its keys
through xdotool, waits until Orca has been quiet for a moment, and compares the lines Orca
spoke since the step began with the step's own, in order. Exits 1 at the first difference.
"""
import os
import re
import sys
import time

sys.dont_write_bytecode = True  # no bytecode beside the shared module, even when run by hand
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from atspi_client import NBSP, keyboard_to, press, xdotool  # noqa: E402

log_path = sys.argv[1]
STAMPED = re.compile(r"^\d\d:\d\d:\d\d\.\d+ - ")
SPOKEN = re.compile(r"^SPEECH OUTPUT: '(.*)'(?: voice=\w+)?\{.*\}\s*$", re.DOTALL)
# Orca sets the lines of a text that has several below one another, indented.
INDENT = " " * 18


def log_lines():
    with open(log_path, encoding="utf-8", errors="replace") as f:
        return f.read().splitlines()


def spoken_since(start):
    """What Orca spoke from that line of its log on, one entry a line it spoke."""
    lines = log_lines()
    entries = []
    for line in lines[start:]:
        stamp = STAMPED.match(line)
        if stamp:
            entries.append(line[stamp.end():])
        elif entries and line.startswith(INDENT):
            entries[-1] += "\n" + line[len(INDENT):]
    return [m.group(1) for m in map(SPOKEN.match, entries) if m], len(lines)


def quiet(seconds=0.5, longest=6.0):
    """Waits until the log has not grown for `seconds`, and at most `longest`."""
    end = time.monotonic() + longest
    size = len(log_lines())
    still = time.monotonic()
    while time.monotonic() < end:
        time.sleep(0.1)
        now = len(log_lines())
        if now != size:
            size, still = now, time.monotonic()
        elif time.monotonic() - still >= seconds:
            return


def keys(*names):
    press(names, quiet)


def sheet_has_keyboard():
    keyboard_to("^Form2$")
    quiet()


def typed(text):
    return lambda: (xdotool("type", "--delay", "30", text), quiet())


ROLL = re.compile(r"notification 1D8\+1\u00a0: \d+ \+ 1 = \d+\.")


def pd_v(value, left):
    return f"Point De Vie{NBSP}: {value}, {left} demi-points restants"


# The sheet of an Elfe with an attack of 1D8+1 bought and 68 demi-points left, played by
# keyboard, then a finished hero loaded by its code and played in its play window. Each step:
# what it does, its keys, and every line Orca speaks for it, in order.
# An action that keeps the focus is heard as a notification; one that moves it, with the
# control that the focus reaches; the status bar's news once, after the action's own words.
STEPS = [
    ("Tab to the + of Point De Vie: its value, its price and the race's maximum", ["Tab"],
     ["Augmenter Point De Vie push button.",
      pd_v(1, 68) + f"\n+1 Point De Vie pour 4 demi-points\nMaximum de la race{NBSP}: 5."]),
    ("the + pressed, the focus kept", ["space"], [f"notification {pd_v(2, 64)}."]),
    ("pressed again", ["space"], [f"notification {pd_v(3, 60)}."]),
    ("undo: the step and what stands, the status bar's words said once", ["ctrl+z"],
     [f"notification Annulé{NBSP}: + Point De Vie. {pd_v(2, 64)}."]),
    ("redo", ["ctrl+y"], [f"notification Rétabli{NBSP}: + Point De Vie. {pd_v(3, 60)}."]),
    ("Ctrl+S saves to the hero's file", ["ctrl+s"],
     [f"notification Héros enregistré dans «{NBSP}aelys.veldranox{NBSP}»"]),
    ("Ctrl+R rolls the attack", ["ctrl+r"], [ROLL]),
    ("Tab to the first box of Blanc", ["Tab"] * 7,
     ["Augmenter Force push button.",
      f"Force{NBSP}: 1, 60 demi-points restants\n+1 Force pour 2 demi-points\n"
      f"Maximum de la race{NBSP}: 5.",
      "Augmenter Endurance push button.",
      f"Endurance{NBSP}: 1, 60 demi-points restants\n+1 Endurance pour 1 demi-point\n"
      f"Maximum de la race{NBSP}: 9.",
      "Augmenter Initiative push button.",
      f"Initiative{NBSP}: 0, 60 demi-points restants\n+2 Initiative pour 1 demi-point\n"
      f"Maximum de la race{NBSP}: 50.",
      "Augmenter Vitesse push button.",
      f"Vitesse{NBSP}: 2, 60 demi-points restants\n+1 Vitesse pour 2 demi-points\n"
      f"Maximum de la race{NBSP}: 8.",
      "Augmenter Chance push button.",
      f"Chance{NBSP}: 0, 60 demi-points restants\n+2 Chance pour 1 demi-point\n"
      f"Maximum de la race{NBSP}: 50.",
      f"Attaque{NBSP}: 1D8+1 push button.", "Ouvre le panneau d'achat de l'attaque.",
      "MAGIE panel.", "Blanc, niveau 1 check box not checked.",
      "Cocher coûte 1 point de magie et 1 demi-point."]),
    ("a magic box ticked", ["space"],
     ["checked", "notification Blanc niveau 1 coché, 4 points de magie, 59 demi-points restants."]),
    ("back to the attack, which opens its panel", ["shift+Tab", "Return"],
     ["FICHE panel.", f"Attaque{NBSP}: 1D8+1 push button.",
      "Ouvre le panneau d'achat de l'attaque.", "Attaque panel.",
      f"L'attaque 1D8+1 est rendue{NBSP}: 11 demi-points. Vous êtes sur le point d'attribuer "
      "1D4 à l'attaque de votre elfe."]),
    ("Tab to the faces' +", ["Tab", "Tab"],
     ["Augmenter le nombre de dés push button.",
      f"Attaque{NBSP}: 1D4+0, coût 5 demi-points\n+1 dé\nDe 1 à 2 dés.",
      "Augmenter les faces des dés push button.",
      f"Attaque{NBSP}: 1D4+0, coût 5 demi-points\nPlus de faces{NBSP}: 4, 6, 8, 10, 12, 20\n"
      "De 4 à 6 faces."]),
    ("the faces raised", ["space"], [f"notification Attaque{NBSP}: 1D6+0, coût 7 demi-points."]),
    ("F10 names the first menu, then its first entry", ["F10"], ["Héros.", "Nouveau héros."]),
    ("Right, the next menu", ["Right"], ["Édition.", "Annuler."]),
    ("Left, back", ["Left"], ["Héros.", "Nouveau héros."]),
    ("Escape twice, back to the sheet", ["Escape", "Escape"],
     ["Héros.", "Attaque panel.", "Augmenter les faces des dés push button.",
      f"Attaque{NBSP}: 1D6+0, coût 7 demi-points\nPlus de faces{NBSP}: 4, 6, 8, 10, 12, 20\n"
      "De 6 à 8 faces."]),
    ("Shift+F10 opens the context menu on its first entry", ["shift+F10"], ["Annuler."]),
    ("Escape", ["Escape"], []),
    ("a refused code: the reason is heard", [("ctrl+shift+o",), typed("1B8D"), ("Return",)],
     ["Charger un code dialog.",
      f"Le code du héros, par exemple 1B8D-1BG6-WX9{NBSP}: text.",
      "Charger un code dialog",
      f"notification Code refusé{NBSP}: code mal recopié{NBSP}: l'un des signes est faux, le "
      "contrôle ne dit pas lequel.",
      "1B8D", "selected"]),
    ("given up", ["Escape"],
     ["Fiche de héros frame.", "Attaque panel.", "Augmenter les faces des dés push button.",
      f"Attaque{NBSP}: 1D6+0, coût 7 demi-points\nPlus de faces{NBSP}: 4, 6, 8, 10, 12, 20\n"
      "De 6 à 8 faces.",
      "notification Aucun code chargé."]),
    ("a new hero: the race selected, the status bar's news read with it", ["ctrl+n"],
     ["RACE panel.", "RACE.", "Homme/Femme.", "selected radio button",
      f"Nouveau héros{NBSP}: Homme/Femme, race à valider, 80 demi-points restants. "
      f"Nouveau héros{NBSP}: la fiche est vierge."]),
    ("the races by arrows, each with its credit", ["Right"],
     ["RACE.", "Elfe.", "selected radio button",
      "CAPACITE : Sagesse, VICE : Peur, 79 demi-points de départ."]),
    ("and down", ["Down"],
     ["RACE.", "Voleur/Voleuse.", "selected radio button",
      "CAPACITE : Agilité, VICE : Malhonnêteté, 83 demi-points de départ."]),
    ("a finished hero loaded by its code", [("ctrl+shift+o",), typed("1B8D-1BG6-WX9"), ("Return",)],
     ["Charger un code dialog.", f"Le code du héros, par exemple 1B8D-1BG6-WX9{NBSP}: text.",
      "Fiche de héros frame.", "FICHE panel.",
      f"Héros chargé{NBSP}: Elfe validée, 0 demi-point restant. "
      "Héros chargé du code 1B8D-1BG6-WX9."]),
    ("F5 plays it in a window of its own", ["F5"],
     ["En jeu frame.", f"Points de vie actuels{NBSP}: 4 spin button.",
      "De 0 au Point De Vie du héros."]),
    ("a point of life lost: the play window's news, the focus kept", ["Tab", "space"],
     ["Perdre un point de vie push button.", "Le héros perd un point de vie.",
      f"notification Points de vie{NBSP}: 3 sur 4."]),
    ("Escape closes it, back on the sheet", ["Escape"],
     ["Fiche de héros frame.", "FICHE panel.", "0 demi-point restant."]),
]


def matches(heard, expected):
    if len(heard) != len(expected):
        return False
    return all(e.fullmatch(h) if isinstance(e, re.Pattern) else e == h
               for h, e in zip(heard, expected))


def run_step(action):
    if callable(action):
        action()
        return
    for part in action:
        if callable(part):
            part()
        elif isinstance(part, tuple):
            keys(*part)
        else:
            keys(part)


def main():
    # VELDRANOX_HEAR_ALL=1 plays every step and shows every difference, not only the first.
    hear_all = bool(os.environ.get("VELDRANOX_HEAR_ALL"))
    failed = 0
    sheet_has_keyboard()
    for what, action, expected in STEPS:
        quiet()
        start = len(log_lines())
        run_step(action)
        heard, _ = spoken_since(start)
        if not matches(heard, expected):
            print(f"FAIL: {what}: expected")
            for line in expected:
                print(f"   {line!r}" if isinstance(line, str) else f"   /{line.pattern}/")
            print("but Orca spoke")
            for line in heard:
                print(f"   {line!r}")
            failed += 1
            if not hear_all:
                return 1
            continue
        print(f"ok: {what}")
    keys("ctrl+q")
    if failed:
        return 1
    print(f"PASS: Orca spoke what {len(STEPS)} steps of play must say")
    return 0


if __name__ == "__main__":
    sys.exit(main())
