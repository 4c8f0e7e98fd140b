// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/attack/DiceHints.h"
#include "session/Sheet.h"

namespace {

using rules::attack::DiceButtonHint;
using session::Sheet;

// One row of the table: press the listed buttons on a fresh panel, then compare what the last
// named button says with the expected text. The button under test is asked for its hint but not
// clicked, so it can be one that is off.
struct DiceHintCase {
    const char* name;
    // Clicked in order, and each must be accepted; an empty list tests the panel as it opens.
    std::vector<std::string> presses;  // on the panel, opened fresh at 1D4+0
    const char* button;
    // The step stands before the line break, the outcome or the limit after it; empty for a button
    // that has no dice hint.
    const char* hint;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// struct; failures then show the case name.
void PrintTo(const DiceHintCase& c, std::ostream* os) { *os << c.name; }

class DiceButtonHints : public testing::TestWithParam<DiceHintCase> {};

// Each dice button says its step and what a press makes of the dice; while it is off, the
// limit that stops it, with the number it stands at.
TEST_P(DiceButtonHints, SayTheStepAndWhatStopsIt) {
    Sheet s;
    s.ConfirmRace("Option2");
    ASSERT_TRUE(s.Click("Command13"));
    // A refused press ends the case here, so a hint is not compared on dice that were never
    // reached.
    for (const std::string& press : GetParam().presses) ASSERT_TRUE(s.Click(press)) << press;
    EXPECT_EQ(DiceButtonHint(s.Model(), s.Id(GetParam().button)), GetParam().hint);
}

// From 1 die, three presses make 2, 3, then 4.
const std::vector<std::string> kFourDice{"Command17", "Command17", "Command17"};
// Five presses walk the faces 4, 6, 8, 10, 12, 20.
const std::vector<std::string> kTwentyFaces{"Command19", "Command19", "Command19", "Command19",
                                            "Command19"};
// Count and value: five copies of the same press, from +0 to +5.
const std::vector<std::string> kBonusUp5(5, "Command21");
// A malus of 5 on 2D4 still costs something; on one die the guard stops sooner.
const std::vector<std::string> kBonusDown5{"Command17", "Command22", "Command22", "Command22",
                                           "Command22", "Command22"};

// "-1 au bonus" has two ways to be off: at -5 with 2D4, and already at 1D4-2, where the price is
// down to 2 demi-points. "-1 dé" has two as well: at one die, and at 2D6-4, where 1D6-4 would cost
// nothing. Case names become test names, so they must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Panel, DiceButtonHints,
    testing::Values(
        DiceHintCase{"CountUp", {}, "Command17", "+1 dé\nDe 1 à 2 dés"},
        DiceHintCase{"CountDownOffAtOne", {}, "Command18", "-1 dé\nNombre de dés au minimum : 1"},
        DiceHintCase{"CountDownFromTwo", {"Command17"}, "Command18", "-1 dé\nDe 2 à 1 dé"},
        DiceHintCase{"CountUpOffAtFour", kFourDice, "Command17",
                     "+1 dé\nNombre de dés au maximum : 4"},
        DiceHintCase{"FacesUp", {}, "Command19",
                     "Plus de faces : 4, 6, 8, 10, 12, 20\nDe 4 à 6 faces"},
        DiceHintCase{"FacesUpFromTwelve", {"Command19", "Command19", "Command19", "Command19"},
                     "Command19", "Plus de faces : 4, 6, 8, 10, 12, 20\nDe 12 à 20 faces"},
        DiceHintCase{"FacesUpOffAtTwenty", kTwentyFaces, "Command19",
                     "Plus de faces : 4, 6, 8, 10, 12, 20\nFaces au maximum : 20"},
        DiceHintCase{"FacesDownOffAtFour", {}, "Command20",
                     "Moins de faces : 20, 12, 10, 8, 6, 4\nFaces au minimum : 4"},
        DiceHintCase{"BonusUp", {}, "Command21", "+1 au bonus\nBonus : de +0 à +1"},
        DiceHintCase{"BonusDownBelowZero", {}, "Command22", "-1 au bonus\nBonus : de +0 à -1"},
        DiceHintCase{"BonusUpFromAMalus", {"Command22", "Command22"}, "Command21",
                     "+1 au bonus\nBonus : de -2 à -1"},
        DiceHintCase{"BonusUpOffAtFive", kBonusUp5, "Command21",
                     "+1 au bonus\nBonus au maximum : +5"},
        DiceHintCase{"BonusDownOffAtMinusFive", kBonusDown5, "Command22",
                     "-1 au bonus\nBonus au minimum : -5"},
        DiceHintCase{"BonusDownOffAtTheCheapestPrice", {"Command22", "Command22"}, "Command22",
                     "-1 au bonus\nCoût au plus bas : 2 demi-points"},
        DiceHintCase{"CountDownHeldByTheMalus",
                     {"Command17", "Command19", "Command22", "Command22", "Command22",
                      "Command22"},
                     "Command18", "-1 dé\nAvec un dé de moins, l'attaque ne coûterait rien"},
        DiceHintCase{"NotADiceButton", {}, "Command23", ""}),
    [](const testing::TestParamInfo<DiceHintCase>& info) { return std::string(info.param.name); });

// What a press changes is said as the dice and their price as they are after it.
TEST(DiceStatus, SaysTheDiceAndTheirPrice) {
    Sheet s;
    s.ConfirmRace("Option2");
    ASSERT_TRUE(s.Click("Command13"));
    EXPECT_EQ(rules::attack::DiceStatus(s.Model()), "Attaque : 1D4+0, coût 5 demi-points");
    ASSERT_TRUE(s.Click("Command17"));
    ASSERT_TRUE(s.Click("Command22"));
    // One more die and a malus of 1 take the price from 5 to 9.
    EXPECT_EQ(rules::attack::DiceStatus(s.Model()), "Attaque : 2D4-1, coût 9 demi-points");
}

}  // namespace
