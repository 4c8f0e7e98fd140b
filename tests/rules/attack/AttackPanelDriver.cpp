// SPDX-License-Identifier: GPL-3.0-or-later
#include "AttackPanelDriver.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

namespace attack_test {

namespace {

// Works the panel through its buttons and reads the outcome back from its labels, so the tests
// compare what a player would see. The faces must stay in ascending order, as Dial presses once
// for each rung below the one it wants.
constexpr std::array<int, 6> kLadder{4, 6, 8, 10, 12, 20};

constexpr std::array<std::string_view, 7> kPanelButtons{
    "Command17", "Command18", "Command19", "Command20", "Command21", "Command22", "Command23"};

// The states in which one die less would cost 0 or less.
bool OneDieLessIsFree(const Dice& d) {
    // With one die, these would cost 0 or less: 2D8-5 costs 9, but 1D8-5 costs 9 - 9 = 0. The
    // price alone doesn't reveal this, hence the list.
    static const std::vector<Dice> kStates{{2, 4, -5}, {2, 6, -5}, {2, 8, -5},
                                           {2, 4, -4}, {2, 6, -4}, {2, 4, -3}};
    return std::find(kStates.begin(), kStates.end(), d) != kStates.end();
}

std::string Describe(const std::array<bool, 7>& enabled) {
    std::string text;
    for (std::size_t i = 0; i < kPanelButtons.size(); ++i) {
        if (i > 0) text += ' ';
        text += enabled[i] ? '+' : '-';
        text += kPanelButtons[i].substr(7);
    }
    return text;
}

}  // namespace

std::string Dice::Text() const {
    return std::to_string(count) + "D" + std::to_string(faces) + (bonus < 0 ? "-" : "+") +
           std::to_string(std::abs(bonus));
}

// A GoogleTest name can't hold '+' or '-'; two different letters keep 2D6+3 and 2D6-3 apart.
std::string Dice::TestName() const {
    std::string name = Text();
    for (char& ch : name) {
        if (ch == '+') ch = 'p';
        if (ch == '-') ch = 'm';
    }
    return name;
}

Dice ShownDice(session::Sheet& s) {
    const int size = static_cast<int>(s.Number("Label43"));
    return Dice{static_cast<int>(s.Number("Label38")), static_cast<int>(s.Number("Label40")),
                s.Caption("Label42") == "-" ? -size : size};
}

bool OpenPanel(session::Sheet& s, std::string_view option) {
    s.ConfirmRace(option);
    return s.Click("Command13") && s.Visible("Frame6");
}

// The bonus comes last because a malus on small dice can block the way: 1D6-3 costs 2, but 1D4-3
// would cost 0 and can't be reached.
bool Dial(session::Sheet& s, const Dice& dice) {
    bool taken = true;
    // The click stands before `taken` so that it is still made after an earlier refusal.
    for (int n = 1; n < dice.count; ++n) taken = s.Click("Command17") && taken;
    for (std::size_t i = 0; i < kLadder.size() && kLadder[i] < dice.faces; ++i) {
        taken = s.Click("Command19") && taken;
    }
    for (int b = 0; b < std::abs(dice.bonus); ++b) {
        taken = s.Click(dice.bonus > 0 ? "Command21" : "Command22") && taken;
    }
    return taken && ShownDice(s) == dice;
}

void SpendDownTo(session::Sheet& s, double target) {
    struct Plus {
        std::string_view button;
        double price;
    };
    static constexpr Plus kPlus[] = {{"Command3", 4}, {"Command5", 2},  {"Command25", 2},
                                     {"Command7", 1}, {"Command9", 1},  {"Command11", 1}};
    for (const Plus& plus : kPlus) {
        // The price is tested before the click, so the balance doesn't pass the target; a refused
        // click ends the loop. From 23 to 20, the 4 is skipped, then a 2 and a 1 are bought.
        while (s.Number("Label12") - plus.price >= target && s.Click(plus.button)) {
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
    const double c = s.Number("Label52");
    // Same order as kPanelButtons. An Homme's opening 1D4+0 at 5, below its minimum of 11, gives
    // "+17 -18 +19 -20 +21 +22 -23".
    return Describe({
        d.count < 4,
        d.count > 1 && c > 2 && !OneDieLessIsFree(d),
        d.faces < 20,
        d.faces > 4 && c > 2,
        d.bonus < 5,
        c > 2 && d.bonus > -5,
        s.Number("Label30") <= c && c <= s.Number("Label31") && c <= s.Number("Label55"),
    });
}

}  // namespace attack_test
