// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "AttackPanelDriver.h"
#include "forms/SheetControls.h"
#include "rules/attack/AttackDice.h"

namespace {

namespace controls = forms::form2::controls;

using attack_test::Dice;
using session::Sheet;

constexpr std::array<model::ControlId, 6> kDiceButtons{controls::kCountUp, controls::kCountDown,
                                                       controls::kFacesUp, controls::kFacesDown,
                                                       controls::kBonusUp, controls::kBonusDown};

using Path = std::vector<model::ControlId>;

// A fresh sheet with the panel opened and the clicks of `path` replayed.
bool Replay(Sheet& s, const Path& path) {
    if (!attack_test::OpenPanel(s)) return false;
    for (model::ControlId button : path) {
        if (!s.Click(button)) return false;
    }
    return true;
}

// What the panel must hold whatever the dice: copies in step with their fields, the bonus
// copies shown exactly for a bonus other than 0, the price of the dice, and the buttons.
void ExpectPanelInvariants(Sheet& s, const std::string& where) {
    SCOPED_TRACE(where);
    EXPECT_EQ(s.Caption(controls::kCountCopy), s.Caption(controls::kCount));
    EXPECT_EQ(s.Caption(controls::kFacesCopy), s.Caption(controls::kFaces));
    EXPECT_EQ(s.Caption(controls::kSignCopy), s.Caption(controls::kBonusSign));
    EXPECT_EQ(s.Caption(controls::kBonusCopy), s.Caption(controls::kBonus));
    const Dice d = attack_test::ShownDice(s);
    EXPECT_EQ(s.Visible(controls::kSignCopy), d.bonus != 0);
    EXPECT_EQ(s.Visible(controls::kBonusCopy), d.bonus != 0);
    if (d.bonus == 0) {
        EXPECT_EQ(s.Caption(controls::kBonusSign), "+");
    }
    const rules::attack::AttackDice dice{d.count, d.faces, d.bonus < 0 ? '-' : '+',
                                         d.bonus < 0 ? -d.bonus : d.bonus};
    EXPECT_EQ(s.Number(controls::kAttackCost), rules::attack::AttackCost(dice));
    EXPECT_EQ(attack_test::PanelButtons(s), attack_test::ExpectedPanelButtons(s));
    EXPECT_EQ(session::BrokenInvariant(s.Model()), "");
}

// Every press of every dice button, from every dice the panel can reach, keeps the panel's
// promises; the reachable dice are all 264 but the six that would cost 0 or less.
TEST(AttackPanelReach, EveryPressFromEveryReachableDiceKeepsThePanelsPromises) {
    std::map<std::string, Path> reached;
    std::deque<std::string> queue;
    {
        Sheet s;
        ASSERT_TRUE(Replay(s, {}));
        ExpectPanelInvariants(s, "opening");
        const std::string start = attack_test::ShownDice(s).Text();
        reached[start] = {};
        queue.push_back(start);
    }
    while (!queue.empty()) {
        const Path path = reached[queue.front()];
        const std::string from = queue.front();
        queue.pop_front();
        for (model::ControlId button : kDiceButtons) {
            Sheet s;
            ASSERT_TRUE(Replay(s, path)) << from;
            if (!s.Model().AcceptsClick(button)) continue;
            ASSERT_TRUE(s.Click(button));
            const std::string to = attack_test::ShownDice(s).Text();
            ExpectPanelInvariants(
                s, from + " then " + std::string(controls::NameOf(button)) + " gives " + to);
            if (reached.contains(to)) continue;
            Path longer = path;
            longer.push_back(button);
            reached[to] = longer;
            queue.push_back(to);
        }
        if (HasFailure()) return;
    }

    std::set<std::string> unreached;
    for (int count = 1; count <= 4; ++count) {
        for (int faces : rules::attack::kFacesLadder) {
            for (int bonus = -5; bonus <= 5; ++bonus) {
                const std::string text = Dice{count, faces, bonus}.Text();
                if (!reached.contains(text)) unreached.insert(text);
            }
        }
    }
    EXPECT_EQ(reached.size(), 258u);
    EXPECT_EQ(unreached,
              (std::set<std::string>{"1D4-3", "1D4-4", "1D4-5", "1D6-4", "1D6-5", "1D8-5"}));
}

struct WalkStep {
    model::ControlId button;
    const char* dice;  // the dice shown after the press
    double cost;
};

// A walk over the panel's corners: the dearest dice, down to the cheapest, the counts that
// cannot be lowered, and back through the bonus's sign change.
const WalkStep kWalk[] = {
    {controls::kBonusUp, "1D4+1", 7},     {controls::kBonusDown, "1D4+0", 5},
    {controls::kBonusDown, "1D4-1", 4},   {controls::kBonusDown, "1D4-2", 2},
    {controls::kBonusUp, "1D4-1", 4},     {controls::kBonusUp, "1D4+0", 5},
    {controls::kCountUp, "2D4+0", 10},    {controls::kCountUp, "3D4+0", 15},
    {controls::kCountUp, "4D4+0", 20},    {controls::kFacesUp, "4D6+0", 28},
    {controls::kFacesUp, "4D8+0", 36},    {controls::kFacesUp, "4D10+0", 44},
    {controls::kFacesUp, "4D12+0", 52},   {controls::kFacesUp, "4D20+0", 84},
    {controls::kBonusUp, "4D20+1", 86},   {controls::kBonusUp, "4D20+2", 88},
    {controls::kBonusUp, "4D20+3", 90},   {controls::kBonusUp, "4D20+4", 92},
    {controls::kBonusUp, "4D20+5", 94},   {controls::kFacesDown, "4D12+5", 62},
    {controls::kCountDown, "3D12+5", 49}, {controls::kCountDown, "2D12+5", 36},
    {controls::kCountDown, "1D12+5", 23}, {controls::kCountUp, "2D12+5", 36},
    {controls::kFacesDown, "2D10+5", 32}, {controls::kFacesDown, "2D8+5", 28},
    {controls::kFacesDown, "2D6+5", 24},  {controls::kFacesDown, "2D4+5", 20},
    {controls::kBonusDown, "2D4+4", 18},  {controls::kBonusDown, "2D4+3", 16},
    {controls::kBonusDown, "2D4+2", 14},  {controls::kBonusDown, "2D4+1", 12},
    {controls::kBonusDown, "2D4+0", 10},  {controls::kBonusDown, "2D4-1", 9},
    {controls::kBonusDown, "2D4-2", 7},   {controls::kBonusDown, "2D4-3", 5},
    {controls::kBonusDown, "2D4-4", 3},   {controls::kBonusDown, "2D4-5", 1},
    {controls::kFacesUp, "2D6-5", 5},     {controls::kFacesUp, "2D8-5", 9},
    {controls::kFacesUp, "2D10-5", 13},   {controls::kCountDown, "1D10-5", 2},
    {controls::kCountUp, "2D10-5", 13},   {controls::kBonusUp, "2D10-4", 15},
    {controls::kFacesDown, "2D8-4", 11},  {controls::kFacesDown, "2D6-4", 7},
    {controls::kBonusUp, "2D6-3", 9},     {controls::kCountDown, "1D6-3", 2},
    {controls::kFacesUp, "1D8-3", 4},     {controls::kBonusUp, "1D8-2", 6},
    {controls::kBonusUp, "1D8-1", 8},     {controls::kBonusUp, "1D8+0", 9},
    {controls::kFacesUp, "1D10+0", 11},   {controls::kFacesUp, "1D12+0", 13},
    {controls::kFacesUp, "1D20+0", 21},   {controls::kFacesDown, "1D12+0", 13},
};

// After every press of a walk over the panel, the dice, the price and which buttons can be
// pressed are those that the dice and the price call for.
TEST(AttackPanelWalk, ButtonsFollowTheDiceAfterEveryPress) {
    Sheet s;
    ASSERT_TRUE(attack_test::OpenPanel(s));
    EXPECT_EQ(attack_test::PanelButtons(s), "+17 -18 +19 -20 +21 +22 -23");
    for (const WalkStep& step : kWalk) {
        const std::string where = std::string(controls::NameOf(step.button)) + " to " + step.dice;
        ASSERT_TRUE(s.Click(step.button)) << where;
        ASSERT_EQ(attack_test::ShownDice(s).Text(), step.dice) << where;
        EXPECT_EQ(s.Number(controls::kAttackCost), step.cost) << where;
        EXPECT_EQ(attack_test::PanelButtons(s), attack_test::ExpectedPanelButtons(s)) << where;
    }
}

}  // namespace
