// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/attack/AttackCost.h"

#include <cmath>
#include <string_view>

#include "forms/SheetControls.h"

namespace rules::attack {

namespace {

using namespace forms::form2::controls;
using model::Event;
using model::FormModel;

char SignOf(std::string_view caption) { return caption.size() == 1 ? caption.front() : '?'; }

// A number of the panel as a whole int; the panel only ever holds small whole numbers, so
// anything else reads as a value no table knows.
int Whole(double x) {
    return std::isfinite(x) && std::fabs(x) < 1000 ? static_cast<int>(std::lround(x)) : -1;
}

// The count and faces reach the price through their copies, which the summary shows.
void CopyCount(FormModel& m, std::size_t) { m.SetCaptionValue(kCountCopy, m.CaptionValue(kCount)); }

void CopyFaces(FormModel& m, std::size_t) { m.SetCaptionValue(kFacesCopy, m.CaptionValue(kFaces)); }

// The sign's copy stays hidden while the bonus's copy is: a zero bonus shows no sign.
void CopySign(FormModel& m, std::size_t) {
    m.SetCaption(kSignCopy, m.Caption(kBonusSign));
    if (!m.Visible(kBonusCopy)) m.SetVisible(kSignCopy, false);
}

// Shows both copies and hides only the bonus's at 0; the buttons that bring the bonus back to
// 0 hide the sign's copy themselves, once the sign is "+" again.
void CopyBonus(FormModel& m, std::size_t) {
    m.SetVisible(kBonusCopy, true);
    m.SetVisible(kSignCopy, true);
    m.SetCaptionValue(kBonusCopy, m.CaptionValue(kBonus));
    if (m.CaptionValue(kBonus) == 0) m.SetVisible(kBonusCopy, false);
}

void Recompute(FormModel& m, std::size_t) { RecomputeAttackCost(m); }

// The guard of the panel's buttons: no minus button may bring the price to 0 or below, nor
// leave the dice's ranges, and "Valider" follows the bounds and the demi-points available.
void GuardPanelButtons(FormModel& m, std::size_t) {
    const double cost = m.CaptionValue(kAttackCost);
    const AttackDice dice = PanelDice(m);

    const bool roomBelow = cost > 2;
    m.SetEnabled(kFacesDown, roomBelow);
    m.SetEnabled(kBonusDown, roomBelow);
    m.SetEnabled(kCountDown, roomBelow);
    if (dice.faces == kFacesLadder.front()) m.SetEnabled(kFacesDown, false);
    if (dice.sign == '-' && dice.bonus == kMaxBonus) m.SetEnabled(kBonusDown, false);
    if (dice.count == kMinCount) m.SetEnabled(kCountDown, false);
    // With two dice and a large malus, one die less would cost nothing or less (2D6-4 to
    // 1D6-4 at 0): 2D4-5, 2D6-5, 2D8-5, 2D4-4, 2D6-4 and 2D4-3 keep their count.
    const AttackDice oneDieLess{dice.count - 1, dice.faces, dice.sign, dice.bonus};
    if (dice.sign == '-' && dice.count == 2 && AttackCost(oneDieLess) <= 0) {
        m.SetEnabled(kCountDown, false);
    }
    OfferConfirmation(m);
}

}  // namespace

AttackDice PanelDice(const FormModel& m) {
    return AttackDice{.count = Whole(m.CaptionValue(kCount)),
                      .faces = Whole(m.CaptionValue(kFaces)),
                      .sign = SignOf(m.Caption(kBonusSign)),
                      .bonus = Whole(m.CaptionValue(kBonus))};
}

void RecomputeAttackCost(FormModel& m) {
    const double count = m.CaptionValue(kCountCopy);
    m.SetCaptionValue(kAttackCost, count * m.CaptionValue(kFacesCopy) + count);
    const int term = BonusTerm(SignOf(m.Caption(kBonusSign)), Whole(m.CaptionValue(kBonusCopy)));
    if (term != 0) m.SetCaptionValue(kAttackCost, m.CaptionValue(kAttackCost) + term);
}

ConfirmationObstacles ObstaclesToConfirmation(const FormModel& m) {
    const double cost = m.CaptionValue(kAttackCost);
    return ConfirmationObstacles{
        .belowMinimum = !(m.CaptionValue(kAttackCostMinimum) <= cost),
        .aboveMaximum = !(cost <= m.CaptionValue(kAttackCostMaximum)),
        .beyondAvailable = !(cost <= m.CaptionValue(kDemiPointsAvailable))};
}

void OfferConfirmation(FormModel& m) {
    m.SetEnabled(kConfirmAttack, !ObstaclesToConfirmation(m).Any());
}

void BindAttackCostRules(FormModel& form2) {
    form2.Bind(kCount, Event::Change, &CopyCount);
    form2.Bind(kFaces, Event::Change, &CopyFaces);
    form2.Bind(kBonusSign, Event::Change, &CopySign);
    form2.Bind(kBonus, Event::Change, &CopyBonus);
    form2.Bind(kCountCopy, Event::Change, &Recompute);
    form2.Bind(kFacesCopy, Event::Change, &Recompute);
    form2.Bind(kAttackCost, Event::Change, &GuardPanelButtons);
}

}  // namespace rules::attack
