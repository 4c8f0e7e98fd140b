// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/attack/ConfirmHint.h"

#include "forms/SheetControls.h"
#include "rules/Wording.h"
#include "rules/attack/AttackCost.h"
#include "rules/attack/AttackPanel.h"

namespace rules::attack {

namespace {

using namespace forms::form2::controls;

void AddLine(std::string& text, const std::string& line) {
    if (!text.empty()) text += '\n';
    text += line;
}

}  // namespace

std::string ConfirmHint(const model::FormModel& m) {
    const double cost = m.CaptionValue(kAttackCost);
    if (m.Enabled(kConfirmAttack)) return "Acheter " + DiceText(m) + " pour " + DemiPoints(cost);

    const ConfirmationObstacles obstacles = ObstaclesToConfirmation(m);
    std::string text;
    if (obstacles.belowMinimum) {
        AddLine(text, "Coût trop bas : " + DemiPoints(cost) + " pour un minimum de " +
                          m.Caption(kAttackCostMinimum));
    }
    if (obstacles.aboveMaximum) {
        AddLine(text, "Coût trop élevé : " + DemiPoints(cost) + " pour un maximum de " +
                          m.Caption(kAttackCostMaximum));
    }
    if (obstacles.beyondAvailable) {
        AddLine(text, "Pas assez de demi-points : il vous reste " +
                          DemiPoints(m.CaptionValue(kDemiPointsAvailable)) + " pour un coût de " +
                          m.Caption(kAttackCost));
    }
    // Off with no obstacle: the opening left it so, and the next press of a dice button
    // decides it again.
    if (text.empty()) text = "Coût de " + DemiPoints(cost);
    return text;
}

}  // namespace rules::attack
