#include "rules/attack/ConfirmHint.h"

#include "forms/Form2.h"
#include "rules/Wording.h"
#include "rules/attack/AttackCost.h"
#include "rules/attack/AttackPanel.h"

namespace rules::attack {

namespace {

using forms::form2::Id;

void AddLine(std::string& text, const std::string& line) {
    if (!text.empty()) text += '\n';
    text += line;
}

}  // namespace

std::string ConfirmHint(const model::FormModel& m) {
    const double cost = m.CaptionValue(Id("Label52"));
    if (m.Enabled(Id("Command23"))) return "Acheter " + DiceText(m) + " pour " + DemiPoints(cost);

    const ConfirmationObstacles obstacles = ObstaclesToConfirmation(m);
    std::string text;
    if (obstacles.belowMinimum) {
        AddLine(text, "Coût trop bas : " + DemiPoints(cost) + " pour un minimum de " +
                          m.Caption(Id("Label30")));
    }
    if (obstacles.aboveMaximum) {
        AddLine(text, "Coût trop élevé : " + DemiPoints(cost) + " pour un maximum de " +
                          m.Caption(Id("Label31")));
    }
    if (obstacles.beyondAvailable) {
        AddLine(text, "Pas assez de demi-points : il vous reste " +
                          DemiPoints(m.CaptionValue(Id("Label55"))) + " pour un coût de " +
                          m.Caption(Id("Label52")));
    }
    // Off with no obstacle: the opening left it so, and the next press of a dice button
    // decides it again.
    if (text.empty()) text = "Coût de " + DemiPoints(cost);
    return text;
}

}  // namespace rules::attack
