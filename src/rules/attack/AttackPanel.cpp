// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/attack/AttackPanel.h"

#include <algorithm>

#include "forms/SheetControls.h"
#include "rules/attack/AttackCost.h"
#include "rules/attack/AttackDice.h"

namespace rules::attack {

namespace {

using namespace forms::form2::controls;
using model::Event;
using model::FormModel;

void AddToBalance(FormModel& m, double demiPoints) {
    m.SetCaptionValue(kBalance, m.CaptionValue(kBalance) + demiPoints);
}

void ClosePanel(FormModel& m) {
    m.SetVisible(kAttackPanel, false);
    m.SetEnabled(kSheetFrame, true);
}

// Opening is a fresh purchase: the attack held so far is given back, and whatever the panel
// showed last time, it starts again at 1D4+0.
void OpenAttackPanel(FormModel& m, std::size_t) {
    AddToBalance(m, m.CaptionValue(kHeldAttackCost));
    m.SetCaptionValue(kHeldAttackCost, 0);
    // The price is moved off its old value, so that the final write of 5 normally runs the
    // guard again for the fresh dice.
    m.SetCaptionValue(kAttackCost, m.CaptionValue(kAttackCost) - 1);
    m.SetCaptionValue(kAttackCost, m.CaptionValue(kAttackCost) - 1);
    m.SetCaption(kAttackPanel, "Attaque");
    m.SetCaption(kSentenceMiddle, "à l'attaque de votre");
    m.SetEnabled(kSheetFrame, false);
    if (m.CaptionValue(kDemiPointsAvailable) < m.CaptionValue(kAttackCost)) {
        m.SetEnabled(kConfirmAttack, false);
    }
    m.SetCaption(kCount, "1");
    m.SetCaption(kFaces, "4");
    m.SetCaption(kBonus, "0");
    m.SetCaption(kBonusSign, "+");
    m.SetVisible(kSignCopy, false);
    m.SetEnabled(kCountUp, true);
    m.SetEnabled(kCountDown, false);
    m.SetEnabled(kFacesUp, true);
    m.SetEnabled(kFacesDown, false);
    m.SetEnabled(kBonusUp, true);
    m.SetEnabled(kBonusDown, true);
    m.SetVisible(kAttackPanel, true);
    m.SetCaptionValue(kAttackCost, 5);
}

// The writes of the count and the faces reach the price and the guard through the copies,
// before these handlers take their last step.
void RaiseCount(FormModel& m, std::size_t) {
    m.SetEnabled(kCountDown, true);
    m.SetCaptionValue(kCount, m.CaptionValue(kCount) + 1);
    if (m.CaptionValue(kCount) >= kMaxCount) m.SetEnabled(kCountUp, false);
}

void LowerCount(FormModel& m, std::size_t) {
    m.SetEnabled(kCountUp, true);
    m.SetCaptionValue(kCount, m.CaptionValue(kCount) - 1);
    if (m.CaptionValue(kCount) <= kMinCount) m.SetEnabled(kCountDown, false);
}

// Where the faces stand on the ladder; the ladder's size for a value off it.
std::size_t FacesStep(const FormModel& m) {
    const double faces = m.CaptionValue(kFaces);
    return static_cast<std::size_t>(std::find(kFacesLadder.begin(), kFacesLadder.end(), faces) -
                                    kFacesLadder.begin());
}

void RaiseFaces(FormModel& m, std::size_t) {
    m.SetEnabled(kFacesDown, true);
    const std::size_t step = FacesStep(m);
    if (step + 1 >= kFacesLadder.size()) return;
    m.SetCaptionValue(kFaces, kFacesLadder[step + 1]);
    if (step + 2 == kFacesLadder.size()) m.SetEnabled(kFacesUp, false);
}

void LowerFaces(FormModel& m, std::size_t) {
    m.SetEnabled(kFacesUp, true);
    const std::size_t step = FacesStep(m);
    if (step == 0 || step >= kFacesLadder.size()) return;
    m.SetCaptionValue(kFaces, kFacesLadder[step - 1]);
    if (step == 1) m.SetEnabled(kFacesDown, false);
}

// The signed bonus runs from -5 to +5 as a sign and a size. A change of either does not
// reach the price by itself, so both buttons recompute it last.
void RaiseBonus(FormModel& m, std::size_t) {
    m.SetEnabled(kBonusDown, true);
    const std::string sign = m.Caption(kBonusSign);
    if (sign == "+") {
        m.SetCaptionValue(kBonus, m.CaptionValue(kBonus) + 1);
        if (m.CaptionValue(kBonus) >= kMaxBonus) m.SetEnabled(kBonusUp, false);
    } else if (sign == "-") {
        m.SetCaptionValue(kBonus, m.CaptionValue(kBonus) - 1);
        if (m.CaptionValue(kBonus) == 0) m.SetCaption(kBonusSign, "+");
    }
    RecomputeAttackCost(m);
}

// Below +0 the size passes through -1 for a moment before it turns into 1 with the sign "-".
void LowerBonus(FormModel& m, std::size_t) {
    m.SetEnabled(kBonusUp, true);
    const std::string sign = m.Caption(kBonusSign);
    if (sign == "+") {
        m.SetCaptionValue(kBonus, m.CaptionValue(kBonus) - 1);
        if (m.CaptionValue(kBonus) == 0) m.SetVisible(kSignCopy, false);
        if (m.CaptionValue(kBonus) == -1) {
            m.SetCaption(kBonus, "1");
            m.SetCaption(kBonusSign, "-");
        }
    } else if (sign == "-") {
        m.SetCaptionValue(kBonus, m.CaptionValue(kBonus) + 1);
        if (m.CaptionValue(kBonus) >= kMaxBonus) m.SetEnabled(kBonusDown, false);
    }
    RecomputeAttackCost(m);
}

void ConfirmAttack(FormModel& m, std::size_t) {
    AddToBalance(m, -m.CaptionValue(kAttackCost));
    m.SetCaptionValue(kHeldAttackCost, m.CaptionValue(kAttackCost));
    m.SetCaption(kAttack, DiceText(m));
    ClosePanel(m);
}

// The held attack's cost is 0 while the panel is open, so the balance keeps its text: the attack
// given back at the opening stays given back.
void CancelAttack(FormModel& m, std::size_t) {
    AddToBalance(m, m.CaptionValue(kHeldAttackCost));
    m.SetCaption(kAttack, "Attaque");
    ClosePanel(m);
}

void ShowBonusCopies(FormModel& m, std::size_t) {
    m.SetVisible(kSignCopy, true);
    m.SetVisible(kBonusCopy, true);
    m.SetEnabled(kSheetFrame, true);
}

// The balance moves while the panel is open when a magic box is ticked; the race's bounds
// still hold then.
void DemiPointsAvailableChanged(FormModel& m, std::size_t) { OfferConfirmation(m); }

}  // namespace

std::string DiceText(const FormModel& m) {
    return m.Caption(kCountCopy) + m.Caption(kLetterCopy) + m.Caption(kFacesCopy) +
           m.Caption(kSignCopy) + m.Caption(kBonusCopy);
}

void BindAttackPanel(FormModel& form2) {
    form2.Bind(kAttack, Event::Click, &OpenAttackPanel);
    form2.Bind(kCountUp, Event::Click, &RaiseCount);
    form2.Bind(kCountDown, Event::Click, &LowerCount);
    form2.Bind(kFacesUp, Event::Click, &RaiseFaces);
    form2.Bind(kFacesDown, Event::Click, &LowerFaces);
    form2.Bind(kBonusUp, Event::Click, &RaiseBonus);
    form2.Bind(kBonusDown, Event::Click, &LowerBonus);
    form2.Bind(kConfirmAttack, Event::Click, &ConfirmAttack);
    form2.Bind(kCancelAttack, Event::Click, &CancelAttack);
    form2.Bind(kShowBonusCopies, Event::Click, &ShowBonusCopies);
    form2.Bind(kDemiPointsAvailable, Event::Change, &DemiPointsAvailableChanged);
}

}  // namespace rules::attack
