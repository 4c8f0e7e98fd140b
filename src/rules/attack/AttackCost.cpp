#include "rules/attack/AttackCost.h"

#include <cmath>
#include <string_view>

#include "forms/Form2.h"

namespace rules::attack {

namespace {

using forms::form2::Id;
using model::Event;
using model::FormModel;

char SignOf(std::string_view caption) { return caption.size() == 1 ? caption.front() : '?'; }

// A number of the panel as a whole int; the panel only ever holds small whole numbers, so
// anything else reads as a value no table knows.
int Whole(double x) {
    return std::isfinite(x) && std::fabs(x) < 1000 ? static_cast<int>(std::lround(x)) : -1;
}

// The count and faces reach the price through their copies, which the summary shows.
void CopyCount(FormModel& m, std::size_t) {
    m.SetCaptionValue(Id("Label44"), m.CaptionValue(Id("Label38")));
}

void CopyFaces(FormModel& m, std::size_t) {
    m.SetCaptionValue(Id("Label46"), m.CaptionValue(Id("Label40")));
}

// The sign's copy stays hidden while the bonus's copy is: a zero bonus shows no sign.
void CopySign(FormModel& m, std::size_t) {
    m.SetCaption(Id("Label49"), m.Caption(Id("Label42")));
    if (!m.Visible(Id("Label50"))) m.SetVisible(Id("Label49"), false);
}

// Shows both copies and hides only the bonus's at 0; the buttons that bring the bonus back to
// 0 hide the sign's copy themselves, once the sign is "+" again.
void CopyBonus(FormModel& m, std::size_t) {
    m.SetVisible(Id("Label50"), true);
    m.SetVisible(Id("Label49"), true);
    m.SetCaptionValue(Id("Label50"), m.CaptionValue(Id("Label43")));
    if (m.CaptionValue(Id("Label43")) == 0) m.SetVisible(Id("Label50"), false);
}

void Recompute(FormModel& m, std::size_t) { RecomputeAttackCost(m); }

// The guard of the panel's buttons: no minus button may bring the price to 0 or below, nor
// leave the dice's ranges, and "Valider" follows the bounds and the demi-points available.
void GuardPanelButtons(FormModel& m, std::size_t) {
    const double cost = m.CaptionValue(Id("Label52"));
    const AttackDice dice = PanelDice(m);

    const bool roomBelow = cost > 2;
    m.SetEnabled(Id("Command20"), roomBelow);
    m.SetEnabled(Id("Command22"), roomBelow);
    m.SetEnabled(Id("Command18"), roomBelow);
    if (dice.faces == kFacesLadder.front()) m.SetEnabled(Id("Command20"), false);
    if (dice.sign == '-' && dice.bonus == kMaxBonus) m.SetEnabled(Id("Command22"), false);
    if (dice.count == kMinCount) m.SetEnabled(Id("Command18"), false);
    // With two dice and a large malus, one die less would cost nothing or less (2D6-4 to
    // 1D6-4 at 0): 2D4-5, 2D6-5, 2D8-5, 2D4-4, 2D6-4 and 2D4-3 keep their count.
    const AttackDice oneDieLess{dice.count - 1, dice.faces, dice.sign, dice.bonus};
    if (dice.sign == '-' && dice.count == 2 && AttackCost(oneDieLess) <= 0) {
        m.SetEnabled(Id("Command18"), false);
    }
    OfferConfirmation(m);
}

}  // namespace

AttackDice PanelDice(const FormModel& m) {
    return AttackDice{.count = Whole(m.CaptionValue(Id("Label38"))),
                      .faces = Whole(m.CaptionValue(Id("Label40"))),
                      .sign = SignOf(m.Caption(Id("Label42"))),
                      .bonus = Whole(m.CaptionValue(Id("Label43")))};
}

void RecomputeAttackCost(FormModel& m) {
    const double count = m.CaptionValue(Id("Label44"));
    m.SetCaptionValue(Id("Label52"), count * m.CaptionValue(Id("Label46")) + count);
    const int term = BonusTerm(SignOf(m.Caption(Id("Label42"))),
                               Whole(m.CaptionValue(Id("Label50"))));
    if (term != 0) m.SetCaptionValue(Id("Label52"), m.CaptionValue(Id("Label52")) + term);
}

ConfirmationObstacles ObstaclesToConfirmation(const FormModel& m) {
    const double cost = m.CaptionValue(Id("Label52"));
    return ConfirmationObstacles{.belowMinimum = !(m.CaptionValue(Id("Label30")) <= cost),
                                 .aboveMaximum = !(cost <= m.CaptionValue(Id("Label31"))),
                                 .beyondAvailable = !(cost <= m.CaptionValue(Id("Label55")))};
}

void OfferConfirmation(FormModel& m) {
    m.SetEnabled(Id("Command23"), !ObstaclesToConfirmation(m).Any());
}

void BindAttackCostRules(FormModel& form2) {
    form2.Bind(Id("Label38"), Event::Change, &CopyCount);
    form2.Bind(Id("Label40"), Event::Change, &CopyFaces);
    form2.Bind(Id("Label42"), Event::Change, &CopySign);
    form2.Bind(Id("Label43"), Event::Change, &CopyBonus);
    form2.Bind(Id("Label44"), Event::Change, &Recompute);
    form2.Bind(Id("Label46"), Event::Change, &Recompute);
    form2.Bind(Id("Label52"), Event::Change, &GuardPanelButtons);
}

}  // namespace rules::attack
