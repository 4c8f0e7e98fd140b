// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "AttackPanelDriver.h"
#include "forms/SheetControls.h"
#include "rules/attack/AttackCost.h"
#include "rules/attack/ConfirmHint.h"

namespace {

namespace controls = forms::form2::controls;
using forms::Race;

using attack_test::Dice;
using session::Sheet;

struct HintCase {
    const char* name;
    double balance;  // spent down to this before the panel opens
    Dice dice;
    const char* hint;
};

void PrintTo(const HintCase& c, std::ostream* os) { *os << c.name; }

class ConfirmHintOf : public testing::TestWithParam<HintCase> {};

// An Homme's bounds are 11 to 22: "Valider" names every obstacle with its numbers, one a line,
// and says what it buys when none holds.
TEST_P(ConfirmHintOf, NamesEveryObstacleWithItsNumbers) {
    Sheet s;
    s.ConfirmRace(controls::RaceOption(Race::Homme));
    attack_test::SpendDownTo(s, GetParam().balance);
    ASSERT_EQ(s.Number(controls::kBalance), GetParam().balance);
    ASSERT_TRUE(attack_test::OpenPanel(s));
    ASSERT_TRUE(attack_test::Dial(s, GetParam().dice));
    EXPECT_EQ(rules::attack::ConfirmHint(s.Model()), GetParam().hint);
    EXPECT_EQ(s.Enabled(controls::kConfirmAttack), GetParam().hint[0] == 'A');
}

INSTANTIATE_TEST_SUITE_P(
    Homme, ConfirmHintOf,
    testing::Values(
        HintCase{"Below", 80, {1, 4, 0}, "Coût trop bas : 5 demi-points pour un minimum de 11"},
        HintCase{"AtMinimum", 80, {1, 10, 0}, "Acheter 1D10+0 pour 11 demi-points"},
        HintCase{"AtMaximum", 80, {2, 10, 0}, "Acheter 2D10+0 pour 22 demi-points"},
        HintCase{"WithMalus", 80, {1, 12, -1}, "Acheter 1D12-1 pour 12 demi-points"},
        HintCase{"Above", 80, {2, 10, 1}, "Coût trop élevé : 24 demi-points pour un maximum de 22"},
        HintCase{"OneShort",
                 10,
                 {1, 10, 0},
                 "Pas assez de demi-points : il vous reste 10 demi-points pour un coût de 11"},
        HintCase{"BelowAndShort",
                 1,
                 {1, 4, -2},
                 "Coût trop bas : 2 demi-points pour un minimum de 11\n"
                 "Pas assez de demi-points : il vous reste 1 demi-point pour un coût de 2"},
        HintCase{"AboveAndShort",
                 20,
                 {4, 20, 5},
                 "Coût trop élevé : 94 demi-points pour un maximum de 22\n"
                 "Pas assez de demi-points : il vous reste 20 demi-points pour un coût de 94"}),
    [](const testing::TestParamInfo<HintCase>& info) { return std::string(info.param.name); });

// On every dice of the walk over the count and the faces, "Valider" is on exactly when no
// obstacle holds, so the hint never gives a reason the button does not have.
TEST(ConfirmHintObstacles, DecideValiderOverEveryDice) {
    for (const int count : {1, 2, 3, 4}) {
        for (const int faces : {4, 6, 8, 10, 12, 20}) {
            Sheet s;
            ASSERT_TRUE(attack_test::OpenPanel(s));
            ASSERT_TRUE(attack_test::Dial(s, Dice{count, faces, 0}));
            const bool blocked = rules::attack::ObstaclesToConfirmation(s.Model()).Any();
            EXPECT_EQ(s.Enabled(controls::kConfirmAttack), !blocked) << count << "D" << faces;
        }
    }
}

}  // namespace
