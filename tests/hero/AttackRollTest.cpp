// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <numeric>
#include <set>
#include <string>

#include "hero/AttackRoll.h"

namespace {

using rules::attack::AttackDice;

class RollOf : public testing::TestWithParam<AttackDice> {};

// Over many seeded rolls every die shows each of its faces and nothing outside them, the
// count of dice is the attack's, and the total is the faces plus the signed bonus.
TEST_P(RollOf, ShowsEveryFaceAndNothingElse) {
    const AttackDice dice = GetParam();
    hero::DiceRoller roller(20261220);
    std::set<int> seen;
    for (int i = 0; i < 400 * dice.faces; ++i) {
        const hero::AttackRoll roll = roller.Roll(dice);
        ASSERT_EQ(roll.faces.size(), static_cast<std::size_t>(dice.count));
        for (const int face : roll.faces) {
            ASSERT_GE(face, 1);
            ASSERT_LE(face, dice.faces);
            seen.insert(face);
        }
        ASSERT_EQ(roll.total, std::accumulate(roll.faces.begin(), roll.faces.end(), 0) +
                                  hero::SignedBonus(dice));
    }
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(dice.faces));
}

INSTANTIATE_TEST_SUITE_P(Dice, RollOf,
                         testing::Values(AttackDice{1, 4, '+', 0}, AttackDice{2, 6, '+', 3},
                                         AttackDice{4, 8, '-', 5}, AttackDice{1, 10, '-', 1},
                                         AttackDice{3, 12, '+', 5}, AttackDice{4, 20, '+', 2}),
                         [](const auto& info) {
                             const AttackDice& d = info.param;
                             return std::to_string(d.count) + "D" + std::to_string(d.faces) +
                                    (d.sign == '-' ? "Minus" : "Plus") + std::to_string(d.bonus);
                         });

// The same seed throws the same dice, and two rollers seeded by the system do not throw
// fifty identical rolls.
TEST(DiceRoller, SeedRepeatsAndTheSystemDoesNot) {
    const AttackDice dice{4, 20, '+', 0};
    hero::DiceRoller a(7), b(7), c, d;
    bool differ = false;
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(a.Roll(dice).faces, b.Roll(dice).faces);
        differ = differ || c.Roll(dice).faces != d.Roll(dice).faces;
    }
    EXPECT_TRUE(differ);
}

// The status bar's words: the dice, each face, the bonus with its sign, the total.
TEST(RollText, SaysDiceFacesBonusAndTotal) {
    EXPECT_EQ(hero::RollText({{1, 12, '+', 3}, {7}, 10}), "1D12+3\u00a0: 7 + 3 = 10");
    EXPECT_EQ(hero::RollText({{2, 6, '-', 1}, {4, 2}, 5}), "2D6-1\u00a0: 4 + 2 - 1 = 5");
    EXPECT_EQ(hero::RollText({{1, 4, '+', 0}, {4}, 4}), "1D4+0\u00a0: 4 + 0 = 4");
}

// The log keeps the twenty newest rolls, newest first, with their times.
TEST(RollLog, KeepsTheTwentyNewestFirst) {
    hero::RollLog log;
    const hero::RollLog::Clock::time_point start{};
    for (int i = 0; i < 25; ++i) {
        log.Add({{1, 20, '+', 0}, {i % 20 + 1}, i % 20 + 1}, start + std::chrono::seconds(i));
    }
    ASSERT_EQ(log.Entries().size(), hero::RollLog::kKept);
    EXPECT_EQ(log.Entries().front().at, start + std::chrono::seconds(24));
    EXPECT_EQ(log.Entries().back().at, start + std::chrono::seconds(5));
}

}  // namespace
