// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "model/FormModel.h"

namespace rules::attack {

// The hint of one of the panel's six dice buttons: its step ("+1 dé"), then what a press makes
// of the dice now ("De 1 à 2 dés") or, while it is off, the limit that stops it, with its
// number ("Nombre de dés au maximum : 4"). Empty for every other control.
std::string DiceButtonHint(const model::FormModel& form2, model::ControlId button);

// Why that dice button is off; empty while it is on, and for every other control.
std::string DiceButtonOffReason(const model::FormModel& form2, model::ControlId button);

// What a press of a dice button changes for the player, as it stands now: "Attaque : 2D4+0,
// coût 10 demi-points".
std::string DiceStatus(const model::FormModel& form2);

}  // namespace rules::attack
