// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "model/ControlDef.h"
#include "model/FormModel.h"

namespace hero {

// A step that no click of the sheet makes: the program takes it itself, on the game master's
// word (the Troll confirmed). Its rule, and whether the sheet offers it now, as the delivery
// rule says of a click.
struct ProgramStep {
    bool (*offered)(const model::FormModel& sheet);
    void (*take)(model::FormModel& sheet);
};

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
    // Set for the program's own steps; `control` is then the control whose work the step does,
    // which the focus and the words follow, and a click on it is another action.
    const ProgramStep* step = nullptr;
};

// Whether the sheet offers the action now: its click would be taken, or its step is offered.
bool Offered(const model::FormModel& sheet, const SheetAction& action);

// Every action of the sheet, one per control that the player can click, "QUITTER" aside: it
// ends the program and so never belongs to a hero. The buttons that no rule ever shows are
// left out too: no file may name them, since no player could have pressed them. Then the
// program's own steps: "valider-troll".
std::span<const SheetAction> SheetActions();

const SheetAction* ActionNamed(std::string_view name);
// The click on that control; never a program's step.
const SheetAction* ActionOf(model::ControlId control);
// The game master's confirmation of the Troll.
const SheetAction& TrollConfirmedAction();

}  // namespace hero
