// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/attack/ConfirmHint.h"

#include "forms/SheetControls.h"
#include "rules/Wording.h"
#include "rules/attack/AttackCost.h"
#include "rules/attack/AttackPanel.h"

namespace rules::attack {

using namespace forms::form2::controls;

// The button's enabled state picks the wording; the obstacles, from the same test that
// OfferConfirmation applies, only explain a button that is off.
std::string ConfirmHint(const model::FormModel& m) {
    const double cost = m.CaptionValue(kAttackCost);
    if (m.Enabled(kConfirmAttack)) return "Acheter " + DiceText(m) + " pour " + DemiPoints(cost);

    const ConfirmationObstacles obstacles = ObstaclesToConfirmation(m);
    std::string text;
    // Separate tests, not a chain: a cost of 25 against a maximum of 20 with 10 left gives two
    // lines, the maximum first. A cost equal to a bound raises no obstacle.
    if (obstacles.belowMinimum) {
        text =
            WithLine(std::move(text), "Coût trop bas : " + DemiPoints(cost) +
                                          " pour un minimum de " + m.Caption(kAttackCostMinimum));
    }
    if (obstacles.aboveMaximum) {
        text =
            WithLine(std::move(text), "Coût trop élevé : " + DemiPoints(cost) +
                                          " pour un maximum de " + m.Caption(kAttackCostMaximum));
    }
    if (obstacles.beyondAvailable) {
        // The balance goes through DemiPoints so that its noun agrees, "1 demi-point" but "2
        // demi-points"; the cost has no noun after it, so its caption is used as written.
        text = WithLine(std::move(text), "Pas assez de demi-points : il vous reste " +
                                             DemiPoints(m.CaptionValue(kDemiPointsAvailable)) +
                                             " pour un coût de " + m.Caption(kAttackCost));
    }
    // Off with no obstacle: the opening left it so, and the next press of a dice button
    // decides it again.
    if (text.empty()) text = "Coût de " + DemiPoints(cost);
    return text;
}

}  // namespace rules::attack
