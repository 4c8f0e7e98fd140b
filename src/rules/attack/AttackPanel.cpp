#include "rules/attack/AttackPanel.h"

#include <algorithm>

#include "forms/Form2.h"
#include "rules/attack/AttackCost.h"
#include "rules/attack/AttackDice.h"

namespace rules::attack {

namespace {

using forms::form2::Id;
using model::Event;
using model::FormModel;

void AddToBalance(FormModel& m, double demiPoints) {
    m.SetCaptionValue(Id("Label12"), m.CaptionValue(Id("Label12")) + demiPoints);
}

void ClosePanel(FormModel& m) {
    m.SetVisible(Id("Frame6"), false);
    m.SetEnabled(Id("Frame2"), true);
}

// Opening is a fresh purchase: the attack held so far is given back, and whatever the panel
// showed last time, it starts again at 1D4+0.
void OpenAttackPanel(FormModel& m, std::size_t) {
    AddToBalance(m, m.CaptionValue(Id("Label56")));
    m.SetCaptionValue(Id("Label56"), 0);
    // The price is moved off its old value, so that the final write of 5 normally runs the
    // guard again for the fresh dice.
    m.SetCaptionValue(Id("Label52"), m.CaptionValue(Id("Label52")) - 1);
    m.SetCaptionValue(Id("Label52"), m.CaptionValue(Id("Label52")) - 1);
    m.SetCaption(Id("Frame6"), "Attaque");
    m.SetCaption(Id("Label47"), "à l'attaque de votre");
    m.SetEnabled(Id("Frame2"), false);
    if (m.CaptionValue(Id("Label55")) < m.CaptionValue(Id("Label52"))) {
        m.SetEnabled(Id("Command23"), false);
    }
    m.SetCaption(Id("Label38"), "1");
    m.SetCaption(Id("Label40"), "4");
    m.SetCaption(Id("Label43"), "0");
    m.SetCaption(Id("Label42"), "+");
    m.SetVisible(Id("Label49"), false);
    m.SetEnabled(Id("Command17"), true);
    m.SetEnabled(Id("Command18"), false);
    m.SetEnabled(Id("Command19"), true);
    m.SetEnabled(Id("Command20"), false);
    m.SetEnabled(Id("Command21"), true);
    m.SetEnabled(Id("Command22"), true);
    m.SetVisible(Id("Frame6"), true);
    m.SetCaptionValue(Id("Label52"), 5);
}

// The writes of the count and the faces reach the price and the guard through the copies,
// before these handlers take their last step.
void RaiseCount(FormModel& m, std::size_t) {
    m.SetEnabled(Id("Command18"), true);
    m.SetCaptionValue(Id("Label38"), m.CaptionValue(Id("Label38")) + 1);
    if (m.CaptionValue(Id("Label38")) >= kMaxCount) m.SetEnabled(Id("Command17"), false);
}

void LowerCount(FormModel& m, std::size_t) {
    m.SetEnabled(Id("Command17"), true);
    m.SetCaptionValue(Id("Label38"), m.CaptionValue(Id("Label38")) - 1);
    if (m.CaptionValue(Id("Label38")) <= kMinCount) m.SetEnabled(Id("Command18"), false);
}

// Where the faces stand on the ladder; the ladder's size for a value off it.
std::size_t FacesStep(const FormModel& m) {
    const double faces = m.CaptionValue(Id("Label40"));
    return static_cast<std::size_t>(std::find(kFacesLadder.begin(), kFacesLadder.end(), faces) -
                                    kFacesLadder.begin());
}

void RaiseFaces(FormModel& m, std::size_t) {
    m.SetEnabled(Id("Command20"), true);
    const std::size_t step = FacesStep(m);
    if (step + 1 >= kFacesLadder.size()) return;
    m.SetCaptionValue(Id("Label40"), kFacesLadder[step + 1]);
    if (step + 2 == kFacesLadder.size()) m.SetEnabled(Id("Command19"), false);
}

void LowerFaces(FormModel& m, std::size_t) {
    m.SetEnabled(Id("Command19"), true);
    const std::size_t step = FacesStep(m);
    if (step == 0 || step >= kFacesLadder.size()) return;
    m.SetCaptionValue(Id("Label40"), kFacesLadder[step - 1]);
    if (step == 1) m.SetEnabled(Id("Command20"), false);
}

// The signed bonus runs from -5 to +5 as a sign and a size. A change of either does not
// reach the price by itself, so both buttons recompute it last.
void RaiseBonus(FormModel& m, std::size_t) {
    m.SetEnabled(Id("Command22"), true);
    const std::string sign = m.Caption(Id("Label42"));
    if (sign == "+") {
        m.SetCaptionValue(Id("Label43"), m.CaptionValue(Id("Label43")) + 1);
        if (m.CaptionValue(Id("Label43")) >= kMaxBonus) m.SetEnabled(Id("Command21"), false);
    } else if (sign == "-") {
        m.SetCaptionValue(Id("Label43"), m.CaptionValue(Id("Label43")) - 1);
        if (m.CaptionValue(Id("Label43")) == 0) m.SetCaption(Id("Label42"), "+");
    }
    RecomputeAttackCost(m);
}

// Below +0 the size passes through -1 for a moment before it turns into 1 with the sign "-".
void LowerBonus(FormModel& m, std::size_t) {
    m.SetEnabled(Id("Command21"), true);
    const std::string sign = m.Caption(Id("Label42"));
    if (sign == "+") {
        m.SetCaptionValue(Id("Label43"), m.CaptionValue(Id("Label43")) - 1);
        if (m.CaptionValue(Id("Label43")) == 0) m.SetVisible(Id("Label49"), false);
        if (m.CaptionValue(Id("Label43")) == -1) {
            m.SetCaption(Id("Label43"), "1");
            m.SetCaption(Id("Label42"), "-");
        }
    } else if (sign == "-") {
        m.SetCaptionValue(Id("Label43"), m.CaptionValue(Id("Label43")) + 1);
        if (m.CaptionValue(Id("Label43")) >= kMaxBonus) m.SetEnabled(Id("Command22"), false);
    }
    RecomputeAttackCost(m);
}

void ConfirmAttack(FormModel& m, std::size_t) {
    AddToBalance(m, -m.CaptionValue(Id("Label52")));
    m.SetCaptionValue(Id("Label56"), m.CaptionValue(Id("Label52")));
    m.SetCaption(Id("Command13"), DiceText(m));
    ClosePanel(m);
}

// Label56 is 0 while the panel is open, so the balance keeps its text: the attack given back
// at the opening stays given back.
void CancelAttack(FormModel& m, std::size_t) {
    AddToBalance(m, m.CaptionValue(Id("Label56")));
    m.SetCaption(Id("Command13"), "Attaque");
    ClosePanel(m);
}

void ShowBonusCopies(FormModel& m, std::size_t) {
    m.SetVisible(Id("Label49"), true);
    m.SetVisible(Id("Label50"), true);
    m.SetEnabled(Id("Frame2"), true);
}

// The balance moves while the panel is open when a magic box is ticked; the race's bounds
// still hold then.
void DemiPointsAvailableChanged(FormModel& m, std::size_t) { OfferConfirmation(m); }

}  // namespace

std::string DiceText(const FormModel& m) {
    return m.Caption(Id("Label44")) + m.Caption(Id("Label45")) + m.Caption(Id("Label46")) +
           m.Caption(Id("Label49")) + m.Caption(Id("Label50"));
}

void BindAttackPanel(FormModel& form2) {
    form2.Bind(Id("Command13"), Event::Click, &OpenAttackPanel);
    form2.Bind(Id("Command17"), Event::Click, &RaiseCount);
    form2.Bind(Id("Command18"), Event::Click, &LowerCount);
    form2.Bind(Id("Command19"), Event::Click, &RaiseFaces);
    form2.Bind(Id("Command20"), Event::Click, &LowerFaces);
    form2.Bind(Id("Command21"), Event::Click, &RaiseBonus);
    form2.Bind(Id("Command22"), Event::Click, &LowerBonus);
    form2.Bind(Id("Command23"), Event::Click, &ConfirmAttack);
    form2.Bind(Id("Command27"), Event::Click, &CancelAttack);
    form2.Bind(Id("Command24"), Event::Click, &ShowBonusCopies);
    form2.Bind(Id("Label55"), Event::Change, &DemiPointsAvailableChanged);
}

}  // namespace rules::attack
