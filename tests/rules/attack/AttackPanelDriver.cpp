// SPDX-License-Identifier: GPL-3.0-or-later
#include "AttackPanelDriver.h"
#include "forms/SheetControls.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

namespace attack_test {

namespace controls = forms::form2::controls;
using forms::Attribute;

namespace {

// Sets the attack panel by clicking its buttons and reads the outcome back from its labels.
// OpenPanel must come first, then Dial, which counts its clicks from the opening 1D4+0.
// PanelButtons and ExpectedPanelButtons spell the actual and the computed button states in one
// format, so that a test can compare them as strings. Nothing is kept between calls except in the
// caller's sheet.
constexpr std::array<int, 6> kLadder{4, 6, 8, 10, 12, 20};

// Fixes the order that PanelButtons, Describe and the list in ExpectedPanelButtons share by index;
// a reordering here must be made there too.
constexpr std::array<model::ControlId, 7> kPanelButtons{
    controls::kCountUp, controls::kCountDown, controls::kFacesUp,      controls::kFacesDown,
    controls::kBonusUp, controls::kBonusDown, controls::kConfirmAttack};

// The states in which one die less would cost 0 or less.
bool OneDieLessIsFree(const Dice& d) {
    // A bonus of -5 takes 9 off the price, so 2D8-5 costs 18 - 9 = 9, and with one die less 9 - 9
    // = 0.
    static const std::vector<Dice> kStates{{2, 4, -5}, {2, 6, -5}, {2, 8, -5},
                                           {2, 4, -4}, {2, 6, -4}, {2, 4, -3}};
    return std::find(kStates.begin(), kStates.end(), d) != kStates.end();
}

std::string Describe(const std::array<bool, 7>& enabled) {
    std::string text;
    for (std::size_t i = 0; i < kPanelButtons.size(); ++i) {
        if (i > 0) text += ' ';
        text += enabled[i] ? '+' : '-';
        text += controls::NameOf(kPanelButtons[i]).substr(7);  // "Command17": "17"
    }
    return text;
}

}  // namespace

std::string Dice::Text() const {
    return std::to_string(count) + "D" + std::to_string(faces) + (bonus < 0 ? "-" : "+") +
           std::to_string(std::abs(bonus));
}

std::string Dice::TestName() const {
    std::string name = Text();
    for (char& ch : name) {
        if (ch == '+') ch = 'p';
        if (ch == '-') ch = 'm';
    }
    return name;
}

Dice ShownDice(session::Sheet& s) {
    const int size = static_cast<int>(s.Number(controls::kBonus));
    return Dice{static_cast<int>(s.Number(controls::kCount)),
                static_cast<int>(s.Number(controls::kFaces)),
                s.Caption(controls::kBonusSign) == "-" ? -size : size};
}

bool OpenPanel(session::Sheet& s, model::ControlId option) {
    s.ConfirmRace(option);
    return s.Click(controls::kAttack) && s.Visible(controls::kAttackPanel);
}

bool Dial(session::Sheet& s, const Dice& dice) {
    bool taken = true;
    for (int n = 1; n < dice.count; ++n) taken = s.Click(controls::kCountUp) && taken;
    for (std::size_t i = 0; i < kLadder.size() && kLadder[i] < dice.faces; ++i) {
        taken = s.Click(controls::kFacesUp) && taken;
    }
    // The bonus comes last because cheap dice block its way down: 1D4-2 costs 2 and can go no
    // lower, while 2D4 reaches -5 at a price of 1.
    for (int b = 0; b < std::abs(dice.bonus); ++b) {
        taken = s.Click(dice.bonus > 0 ? controls::kBonusUp : controls::kBonusDown) && taken;
    }
    return taken && ShownDice(s) == dice;
}

void SpendDownTo(session::Sheet& s, double target) {
    struct Plus {
        model::ControlId button;
        double price;
    };
    static constexpr Plus kPlus[] = {{controls::ControlsOf(Attribute::PointDeVie).plus, 4},
                                     {controls::ControlsOf(Attribute::Force).plus, 2},
                                     {controls::ControlsOf(Attribute::Vitesse).plus, 2},
                                     {controls::ControlsOf(Attribute::Endurance).plus, 1},
                                     {controls::ControlsOf(Attribute::Initiative).plus, 1},
                                     {controls::ControlsOf(Attribute::Chance).plus, 1}};
    for (const Plus& plus : kPlus) {
        // Stops when the next step would pass the target or its click is refused. From 80 to 73 it
        // buys one PointDeVie (76), one Force (74) and one Endurance (73); if the steps run out
        // first, the balance stays above the target.
        while (s.Number(controls::kBalance) - plus.price >= target && s.Click(plus.button)) {
        }
    }
}

std::string PanelButtons(session::Sheet& s) {
    std::array<bool, 7> enabled{};
    for (std::size_t i = 0; i < kPanelButtons.size(); ++i) enabled[i] = s.Enabled(kPanelButtons[i]);
    return Describe(enabled);
}

std::string ExpectedPanelButtons(session::Sheet& s) {
    const Dice d = ShownDice(s);
    const double c = s.Number(controls::kAttackCost);
    // Lowering needs a price above 2, since 1D4-2 at 2 would fall to 0. Confirming includes both
    // bounds: an Homme's minimum is 11, so the opening 1D4 at 5 is refused and 1D10 at 11 meets
    // it.
    return Describe({
        d.count<4, d.count> 1 && c > 2 && !OneDieLessIsFree(d),
        d.faces<20, d.faces> 4 && c > 2,
        d.bonus<5, c> 2 && d.bonus > -5,
        s.Number(controls::kAttackCostMinimum) <= c &&
            c <= s.Number(controls::kAttackCostMaximum) &&
            c <= s.Number(controls::kDemiPointsAvailable),
    });
}

}  // namespace attack_test
