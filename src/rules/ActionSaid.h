// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "model/FormModel.h"

namespace rules {

// What telling an action of the sheet needs to know of the sheet as it was just before it: the
// attack that reopening the panel gives back is gone from the records by then.
struct BeforeAction {
    double heldAttackCost = 0;
    std::string attack;  // the attack button's caption: "Attaque", or the dice held
};
BeforeAction Before(const model::FormModel& window);

// What a screen reader tells the player a click on `acted` did, once, on the control that has
// the focus afterwards: the value that changed with the balance ("Force : 5, maximum de la
// race atteint, 55 demi-points restants"), the box and the points left, the attack bought or
// given back, the race confirmed. Empty where the control that takes the focus says it by
// itself (a race chosen) or nothing changed that the player can hear.
std::string SaidAfterClick(const model::FormModel& window, const BeforeAction& before,
                           model::ControlId acted);

// What now stands of the part of the hero that an action on `control` changes, when the
// action has been undone or taken again: "Force : 4, 57 demi-points restants".
std::string StateOf(const model::FormModel& window, model::ControlId control);

// The hero on the sheet in a few words: its race, whether it is confirmed, and its balance.
std::string HeroInBrief(const model::FormModel& window);

}  // namespace rules
