// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "AttackPanelDriver.h"
#include "forms/SheetControls.h"
#include "rules/attack/AttackDice.h"

namespace {

namespace controls = forms::form2::controls;

using attack_test::Dice;

struct CostCase {
    Dice dice;
    double cost;
};

// Every count and faces at bonus 0, then the priced examples with a bonus.
const CostCase kCosts[] = {
    {{1, 4, 0}, 5},   {{1, 6, 0}, 7},   {{1, 8, 0}, 9},   {{1, 10, 0}, 11}, {{1, 12, 0}, 13},
    {{1, 20, 0}, 21}, {{2, 4, 0}, 10},  {{2, 6, 0}, 14},  {{2, 8, 0}, 18},  {{2, 10, 0}, 22},
    {{2, 12, 0}, 26}, {{2, 20, 0}, 42}, {{3, 4, 0}, 15},  {{3, 6, 0}, 21},  {{3, 8, 0}, 27},
    {{3, 10, 0}, 33}, {{3, 12, 0}, 39}, {{3, 20, 0}, 63}, {{4, 4, 0}, 20},  {{4, 6, 0}, 28},
    {{4, 8, 0}, 36},  {{4, 10, 0}, 44}, {{4, 12, 0}, 52}, {{4, 20, 0}, 84}, {{1, 4, 1}, 7},
    {{1, 4, -1}, 4},  {{2, 6, 3}, 20},  {{2, 6, -3}, 9},  {{2, 4, -5}, 1},  {{4, 20, 5}, 94},
};

void PrintTo(const CostCase& c, std::ostream* os) { *os << c.dice.Text(); }

class AttackCost : public testing::TestWithParam<CostCase> {};

// The panel prices the dice it is set to as the cost table says, and so does the cost rule.
TEST_P(AttackCost, PanelShowsThePriceOfItsDice) {
    const CostCase& c = GetParam();
    const rules::attack::AttackDice dice{c.dice.count, c.dice.faces, c.dice.bonus < 0 ? '-' : '+',
                                         std::abs(c.dice.bonus)};
    EXPECT_EQ(rules::attack::AttackCost(dice), c.cost);

    session::Sheet s;
    ASSERT_TRUE(attack_test::OpenPanel(s));
    ASSERT_TRUE(attack_test::Dial(s, c.dice)) << "reached " << attack_test::ShownDice(s).Text();
    EXPECT_EQ(s.Number(controls::kAttackCost), c.cost);
}

INSTANTIATE_TEST_SUITE_P(Table, AttackCost, testing::ValuesIn(kCosts),
                         [](const testing::TestParamInfo<CostCase>& info) {
                             return info.param.dice.TestName();
                         });

struct BonusStep {
    Dice from;
    model::ControlId button;
    Dice to;
    double change;
};

// The bonus steps: +2 upward, -1 from +0 to -1 and back, -2 for each further step down.
const BonusStep kBonusSteps[] = {
    {{1, 10, 0}, controls::kBonusDown, {1, 10, -1}, -1},
    {{1, 10, -1}, controls::kBonusUp, {1, 10, 0}, +1},
    {{1, 10, 0}, controls::kBonusUp, {1, 10, 1}, +2},
    {{1, 10, 4}, controls::kBonusUp, {1, 10, 5}, +2},
    {{1, 10, -1}, controls::kBonusDown, {1, 10, -2}, -2},
    {{1, 10, -5}, controls::kBonusUp, {1, 10, -4}, +2},
};

void PrintTo(const BonusStep& c, std::ostream* os) {
    *os << c.from.Text() << " " << controls::NameOf(c.button);
}

class AttackBonusStep : public testing::TestWithParam<BonusStep> {};

// One press of a bonus button moves the price by the step of the bonus table.
TEST_P(AttackBonusStep, MovesThePriceByTheTermsDifference) {
    const BonusStep& step = GetParam();
    session::Sheet s;
    ASSERT_TRUE(attack_test::OpenPanel(s));
    ASSERT_TRUE(attack_test::Dial(s, step.from));
    const double before = s.Number(controls::kAttackCost);
    ASSERT_TRUE(s.Click(step.button));
    EXPECT_EQ(attack_test::ShownDice(s), step.to) << attack_test::ShownDice(s).Text();
    EXPECT_EQ(s.Number(controls::kAttackCost) - before, step.change);
}

INSTANTIATE_TEST_SUITE_P(Table, AttackBonusStep, testing::ValuesIn(kBonusSteps),
                         [](const testing::TestParamInfo<BonusStep>& info) {
                             return info.param.from.TestName() + "_" +
                                    std::string(controls::NameOf(info.param.button));
                         });

}  // namespace
