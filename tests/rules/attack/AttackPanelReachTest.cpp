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
#include "rules/attack/AttackDice.h"

namespace {

using attack_test::Dice;
using session::Sheet;

constexpr std::array<std::string_view, 6> kDiceButtons{"Command17", "Command18", "Command19",
                                                       "Command20", "Command21", "Command22"};

using Path = std::vector<std::string_view>;

// A fresh sheet with the panel opened and the clicks of `path` replayed.
bool Replay(Sheet& s, const Path& path) {
    if (!attack_test::OpenPanel(s)) return false;
    for (std::string_view button : path) {
        if (!s.Click(button)) return false;
    }
    return true;
}

// What the panel must hold whatever the dice: copies in step with their fields, the bonus
// copies shown exactly for a bonus other than 0, the price of the dice, and the buttons.
void ExpectPanelInvariants(Sheet& s, const std::string& where) {
    SCOPED_TRACE(where);
    EXPECT_EQ(s.Caption("Label44"), s.Caption("Label38"));
    EXPECT_EQ(s.Caption("Label46"), s.Caption("Label40"));
    EXPECT_EQ(s.Caption("Label49"), s.Caption("Label42"));
    EXPECT_EQ(s.Caption("Label50"), s.Caption("Label43"));
    const Dice d = attack_test::ShownDice(s);
    EXPECT_EQ(s.Visible("Label49"), d.bonus != 0);
    EXPECT_EQ(s.Visible("Label50"), d.bonus != 0);
    if (d.bonus == 0) {
        EXPECT_EQ(s.Caption("Label42"), "+");
    }
    const rules::attack::AttackDice dice{d.count, d.faces, d.bonus < 0 ? '-' : '+',
                                         d.bonus < 0 ? -d.bonus : d.bonus};
    EXPECT_EQ(s.Number("Label52"), rules::attack::AttackCost(dice));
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
        for (std::string_view button : kDiceButtons) {
            Sheet s;
            ASSERT_TRUE(Replay(s, path)) << from;
            if (!s.Model().AcceptsClick(s.Id(button))) continue;
            ASSERT_TRUE(s.Click(button));
            const std::string to = attack_test::ShownDice(s).Text();
            ExpectPanelInvariants(s, from + " then " + std::string(button) + " gives " + to);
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
    const char* button;
    const char* dice;  // the dice shown after the press
    double cost;
};

// A walk over the panel's corners: the dearest dice, down to the cheapest, the counts that
// cannot be lowered, and back through the bonus's sign change.
const WalkStep kWalk[] = {
    {"Command21", "1D4+1", 7},    {"Command22", "1D4+0", 5},    {"Command22", "1D4-1", 4},
    {"Command22", "1D4-2", 2},    {"Command21", "1D4-1", 4},    {"Command21", "1D4+0", 5},
    {"Command17", "2D4+0", 10},   {"Command17", "3D4+0", 15},   {"Command17", "4D4+0", 20},
    {"Command19", "4D6+0", 28},   {"Command19", "4D8+0", 36},   {"Command19", "4D10+0", 44},
    {"Command19", "4D12+0", 52},  {"Command19", "4D20+0", 84},  {"Command21", "4D20+1", 86},
    {"Command21", "4D20+2", 88},  {"Command21", "4D20+3", 90},  {"Command21", "4D20+4", 92},
    {"Command21", "4D20+5", 94},  {"Command20", "4D12+5", 62},  {"Command18", "3D12+5", 49},
    {"Command18", "2D12+5", 36},  {"Command18", "1D12+5", 23},  {"Command17", "2D12+5", 36},
    {"Command20", "2D10+5", 32},  {"Command20", "2D8+5", 28},   {"Command20", "2D6+5", 24},
    {"Command20", "2D4+5", 20},   {"Command22", "2D4+4", 18},   {"Command22", "2D4+3", 16},
    {"Command22", "2D4+2", 14},   {"Command22", "2D4+1", 12},   {"Command22", "2D4+0", 10},
    {"Command22", "2D4-1", 9},    {"Command22", "2D4-2", 7},    {"Command22", "2D4-3", 5},
    {"Command22", "2D4-4", 3},    {"Command22", "2D4-5", 1},    {"Command19", "2D6-5", 5},
    {"Command19", "2D8-5", 9},    {"Command19", "2D10-5", 13},  {"Command18", "1D10-5", 2},
    {"Command17", "2D10-5", 13},  {"Command21", "2D10-4", 15},  {"Command20", "2D8-4", 11},
    {"Command20", "2D6-4", 7},    {"Command21", "2D6-3", 9},    {"Command18", "1D6-3", 2},
    {"Command19", "1D8-3", 4},    {"Command21", "1D8-2", 6},    {"Command21", "1D8-1", 8},
    {"Command21", "1D8+0", 9},    {"Command19", "1D10+0", 11},  {"Command19", "1D12+0", 13},
    {"Command19", "1D20+0", 21},  {"Command20", "1D12+0", 13},
};

// After every press of a walk over the panel, the dice, the price and which buttons can be
// pressed are those that the dice and the price call for.
TEST(AttackPanelWalk, ButtonsFollowTheDiceAfterEveryPress) {
    Sheet s;
    ASSERT_TRUE(attack_test::OpenPanel(s));
    EXPECT_EQ(attack_test::PanelButtons(s), "+17 -18 +19 -20 +21 +22 -23");
    for (const WalkStep& step : kWalk) {
        const std::string where = std::string(step.button) + " to " + step.dice;
        ASSERT_TRUE(s.Click(step.button)) << where;
        ASSERT_EQ(attack_test::ShownDice(s).Text(), step.dice) << where;
        EXPECT_EQ(s.Number("Label52"), step.cost) << where;
        EXPECT_EQ(attack_test::PanelButtons(s), attack_test::ExpectedPanelButtons(s)) << where;
    }
}

}  // namespace
