// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/attack/DiceHints.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "forms/SheetControls.h"
#include "rules/Wording.h"
#include "rules/attack/AttackDice.h"
#include "rules/attack/AttackPanel.h"

namespace rules::attack {

namespace {

using namespace forms::form2::controls;
using model::ControlId;
using model::FormModel;

// Null means that the control is not a dice button, which callers must test. Otherwise the pointer
// leads into the constant table and stays valid.
const DiceButton* Find(ControlId id) {
    const auto* it = std::find_if(kDiceButtons.begin(), kDiceButtons.end(),
                                  [&](const DiceButton& b) { return b.id == id; });
    return it == kDiceButtons.end() ? nullptr : it;
}

// std::to_string writes the minus itself, so only zero and above need a prefix: 3 gives "+3", 0
// gives "+0", -2 gives "-2".
std::string SignedText(int n) {
    std::string text(n < 0 ? "" : "+");
    text += std::to_string(n);
    return text;
}

// Folds the sign label and the size into one number, so size 3 under "-" is -3 and a step up is +1
// on either side of zero.
int Bonus(const FormModel& m) {
    const auto size = static_cast<int>(m.CaptionValue(kBonus));
    return m.Caption(kBonusSign) == "-" ? -size : size;
}

// The faces one step along the ladder from `faces`; the same faces at either end.
int FacesAfter(int faces, int direction) {
    const auto* at = std::find(kFacesLadder.begin(), kFacesLadder.end(), faces);
    if (at == kFacesLadder.end()) return faces;
    // The position stays signed so that a step below the first entry gives -1 and is caught before
    // the cast. From 12 upward, 4 + 1 = 5 gives 20; from 20, 6 is past the end.
    const auto step = at - kFacesLadder.begin() + direction;
    if (step < 0 || step >= static_cast<long>(kFacesLadder.size())) return faces;
    return kFacesLadder[static_cast<std::size_t>(step)];
}

// The bonus is rebuilt from two labels because kBonus alone lacks the sign.
std::string FigureNow(const FormModel& m, const DiceButton& b) {
    switch (b.figure) {
        case DiceFigure::Count: return m.Caption(kCount);
        case DiceFigure::Faces: return m.Caption(kFaces);
        case DiceFigure::Bonus: return SignedText(Bonus(m));
    }
    return {};
}

// Works out the result without touching the form. Count and bonus are not held to their ranges
// here, so DiceButtonHint calls this only when there is no reason for the button to be off.
std::string Press(const FormModel& m, const DiceButton& b) {
    switch (b.figure) {
        case DiceFigure::Count: {
            const auto count = static_cast<int>(m.CaptionValue(kCount));
            return "De " + std::to_string(count) + " à " +
                   CountOf(count + b.direction, "dé", "dés");
        }
        case DiceFigure::Faces: {
            const auto faces = static_cast<int>(m.CaptionValue(kFaces));
            return "De " + std::to_string(faces) + " à " +
                   std::to_string(FacesAfter(faces, b.direction)) + " faces";
        }
        case DiceFigure::Bonus: {
            const int bonus = Bonus(m);
            // Signed arithmetic carries the text across zero: from +0 a press down reads "de +0 à
            // -1".
            return "Bonus : de " + SignedText(bonus) + " à " + SignedText(bonus + b.direction);
        }
    }
    return {};
}

// Whether the button's figure stands at the end of its range in the button's direction.
bool AtEnd(const FormModel& m, const DiceButton& b) {
    const bool up = b.direction > 0;
    switch (b.figure) {
        case DiceFigure::Count: {
            const double count = m.CaptionValue(kCount);
            return up ? count >= kMaxCount : count <= kMinCount;
        }
        case DiceFigure::Faces: {
            const double faces = m.CaptionValue(kFaces);
            return faces == (up ? kFacesLadder.back() : kFacesLadder.front());
        }
        case DiceFigure::Bonus: return Bonus(m) == (up ? kMaxBonus : -kMaxBonus);
    }
    return false;
}

}  // namespace

// The end of the range is tested before the price, because a figure at its end stays blocked
// whatever the dice cost. At 1D4+0 the count's minus therefore names the minimum number of dice,
// not the cost of 5.
std::string DiceButtonOffReason(const FormModel& m, ControlId button) {
    const DiceButton* b = Find(button);
    if (!b || m.Enabled(button)) return {};
    if (AtEnd(m, *b)) return std::string(b->limit) + " : " + FigureNow(m, *b);
    // Otherwise the guard holds it: no minus may bring the price to nothing. At the cheapest
    // price every minus is off; above it only one die less can cost nothing (2D6-4 to 1D6-4).
    const double cost = m.CaptionValue(kAttackCost);
    // The threshold of 2 matches the one in GuardPanelButtons and must move with it. 1D4-2 costs 5
    // - 3 = 2 and gets the lowest-cost text, while 2D6-4 costs 14 - 7 = 7 and gets this one.
    if (cost > 2) return "Avec un dé de moins, l'attaque ne coûterait rien";
    return "Coût au plus bas : " + DemiPoints(cost);
}

std::string DiceButtonHint(const FormModel& m, ControlId button) {
    const DiceButton* b = Find(button);
    if (!b) return {};
    // An empty reason doubles as the signal that the button is on, and only then is the outcome of
    // a press described.
    const std::string reason = DiceButtonOffReason(m, button);
    return WithLine(std::string(b->step), reason.empty() ? Press(m, *b) : reason);
}

// DiceText reads the summary's copies of count, faces and bonus, which also feed the price, so
// dice and cost are drawn from the same figures.
std::string DiceStatus(const FormModel& m) {
    return "Attaque : " + DiceText(m) + ", coût " + DemiPoints(m.CaptionValue(kAttackCost));
}

}  // namespace rules::attack
