// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/FormModel.h"
#include "rules/attack/AttackDice.h"

namespace rules::attack {

// The dice as the panel's big labels show them (kCount, kFaces, kBonusSign, kBonus).
AttackDice PanelDice(const model::FormModel& form2);

// Writes the price of the dice into kAttackCost from the summary's copies of count, faces and
// bonus and from the sign: first the bare dice, then, when the bonus adds or saves anything,
// the full price. Each write that changes the price runs the panel's guard.
void RecomputeAttackCost(model::FormModel& form2);

// What stands between the panel's price (kAttackCost) and its purchase: the race's bounds
// kAttackCostMinimum..kAttackCostMaximum, inclusive, and the demi-points available
// (kDemiPointsAvailable). None holds exactly when "Valider" may be offered.
struct ConfirmationObstacles {
    bool belowMinimum = false;
    bool aboveMaximum = false;
    bool beyondAvailable = false;

    bool Any() const { return belowMinimum || aboveMaximum || beyondAvailable; }
};
ConfirmationObstacles ObstaclesToConfirmation(const model::FormModel& form2);

// "Valider" is offered exactly when no obstacle holds. The guard and the balance's copy both
// decide it here, so that no change of the balance can offer an attack that the race forbids.
void OfferConfirmation(model::FormModel& form2);

// The Change handlers of the dice labels, their copies and the price.
void BindAttackCostRules(model::FormModel& form2);

}  // namespace rules::attack
