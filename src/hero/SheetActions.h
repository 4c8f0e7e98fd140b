// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "model/ControlDef.h"

namespace hero {

// One thing the player can do on the hero sheet, by a stable name of what it does ("plus
// Force", "magie Blanc 3", "valider-attaque") and the control that does it. A hero's history
// and its files hold these names, never control names, so that they read as the player's own
// account and survive a change of the window's inner names.
struct SheetAction {
    std::string name;
    model::ControlId control;
    // What the player is told was done, undone or redone, in French: "+ Force", "race Elfe",
    // "Blanc niveau 2", "valider la race". A text of the windows, free to change, unlike `name`.
    std::string said;
};

// Every action of the sheet, one per control that the player can click, "QUITTER" aside: it
// ends the program and so never belongs to a hero. The buttons that no rule ever shows are
// left out too: no file may name them, since no player could have pressed them.
std::span<const SheetAction> SheetActions();

const SheetAction* ActionNamed(std::string_view name);
const SheetAction* ActionOf(model::ControlId control);

}  // namespace hero
