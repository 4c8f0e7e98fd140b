// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "RandomSessions.h"
#include "ReplayScript.h"
#include "forms/Form2.h"
#include "forms/SheetControls.h"

namespace {

namespace controls = forms::form2::controls;
using forms::Attribute;

constexpr std::uint64_t kShards = 8;
constexpr std::uint64_t kActionsPerShard = 125000;  // a million clicks in all

class RandomShard : public ::testing::TestWithParam<std::uint64_t> {};

// Long random sessions over whole sheets (every race, the Troll's refusal, the panel, the
// grid, buying to zero and selling back) keep every invariant after every click.
TEST_P(RandomShard, KeepsEveryInvariantAfterEveryClick) {
    const explore::RandomResult r =
        explore::RunRandomSessions({.seed = GetParam(), .actions = kActionsPerShard});
    ASSERT_FALSE(r.failure) << r.failure->violation.invariant << ": " << r.failure->violation.detail
                            << "\n"
                            << explore::ReplayScript(r.failure->clicks, "random session");
    EXPECT_EQ(r.actions, kActionsPerShard);
    EXPECT_GT(r.sessions, 10u);
    // The sessions went everywhere the rules are hardest.
    EXPECT_GT(r.reach.confirmations, 10u);
    EXPECT_GT(r.reach.trollRefusals, 0u);
    EXPECT_GT(r.reach.panelOpenings, 10u);
    EXPECT_GT(r.reach.attacksBought, 0u);
    EXPECT_GT(r.reach.balanceEmptied, 0u);
    EXPECT_GT(r.reach.soldBack, 0u);
    EXPECT_GT(r.reach.pointsSpent, 0u);
}

INSTANTIATE_TEST_SUITE_P(Random, RandomShard, ::testing::Range<std::uint64_t>(1, kShards + 1));

// A planted rule ("Force never reaches 3") is found and shrunk to three clicks: a race
// confirmed and two steps of Force, or a race whose Force starts at 2 and one step.
TEST(RandomSessions, ShrinkAFailingSessionToAShortReproducer) {
    const explore::SheetCheck planted =
        [](const model::FormModel& m) -> std::optional<rules::Violation> {
        if (m.Caption(controls::ControlsOf(Attribute::Force).value) == "3")
            return rules::Violation{"planted", ""};
        return std::nullopt;
    };
    const explore::RandomResult r =
        explore::RunRandomSessions({.seed = 7, .actions = 200000, .check = planted});
    ASSERT_TRUE(r.failure);
    EXPECT_EQ(r.failure->clicks.size(), 3u) << explore::ReplayScript(r.failure->clicks, "");
    EXPECT_GT(r.failure->unshrunk, r.failure->clicks.size());
    EXPECT_TRUE(explore::FirstBreak(r.failure->clicks, planted));
}

}  // namespace
