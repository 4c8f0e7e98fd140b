// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/FormModel.h"

namespace rules::race {

// The Troll is no hero for a first mission: the sheet's own confirmation refuses it to every
// player. A game master who gives a player a Troll confirms it here instead, and the hero's
// code and file keep that step, so that the player resumes the Troll by loading them.

// Whether the step can be taken now: the Troll selected, its race not yet confirmed, and the
// sheet's confirmation within reach, between two actions.
bool TrollAwaitsTheGameMaster(const model::FormModel& form2);

// Confirms the Troll exactly as the sheet confirms any race it accepts. Only when
// TrollAwaitsTheGameMaster holds.
void ConfirmTrollForTheGameMaster(model::FormModel& form2);

}  // namespace rules::race
