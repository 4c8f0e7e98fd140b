// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "model/FormModel.h"

namespace rules::attack {

// The dice as the summary spells them, sign and bonus copies included even while hidden:
// "1D4+0", "2D6-3". This is what "Valider" writes on the sheet's attack button.
std::string DiceText(const model::FormModel& form2);

// The attack button of the sheet, the panel's six dice buttons, "Valider", "Annuler", the
// hidden "v", and the panel's reaction to a change of the demi-points available.
void BindAttackPanel(model::FormModel& form2);

}  // namespace rules::attack
