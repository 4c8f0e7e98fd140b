// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>
#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <string>

#include "MessageAnswerer.h"
#include "WindowsFixture.h"
#include "forms/SheetControls.h"
#include "rules/SheetInvariants.h"
#include "session/RandomClicker.h"

namespace ui_test {

namespace controls = forms::form2::controls;
namespace {

constexpr int kShards = 4;
constexpr int kSheetsPerShard = 5;
constexpr int kActionsPerSheet = 500;  // ten thousand actions in all

class WidgetClicker : public WindowsTest, public ::testing::WithParamInterface<int> {};

// Seeded random clicks on the real widgets, sheet after sheet: mouse clicks, the buttons' own
// click() and keys, mostly on controls that would take them and sometimes on others. After
// every action every widget mirrors its record and the sheet keeps its invariants.
TEST_P(WidgetClicker, EveryWidgetMirrorsItsRecordAfterEveryAction) {
    const unsigned seed = 1000u + static_cast<unsigned>(GetParam());
    session::RandomClicker player(seed, {.refusedOneIn = 16});
    std::mt19937 way(seed);  // how each click is given: mouse, click() or a key
    int actions = 0;
    int balanceMoves = 0;
    int panelOpenings = 0;
    for (int sheet = 0; sheet < kSheetsPerShard; ++sheet) {
        if (sheet > 0) SetUp();
        OpenSheet();
        MessageAnswerer user;
        for (int step = 0; step < kActionsPerSheet; ++step) {
            const std::optional<model::ControlId> id = player.Next(Sheet());
            ASSERT_TRUE(id) << "nothing to click at step " << step;
            const std::string name(Sheet()[*id].Name());
            const std::string balance = Sheet().Caption(controls::kBalance);
            const bool panelOpen = Sheet().Visible(controls::kAttackPanel);
            const std::string action = ActAtRandom(name, way);
            ++actions;
            balanceMoves += Sheet().Caption(controls::kBalance) != balance;
            panelOpenings += !panelOpen && Sheet().Visible(controls::kAttackPanel);
            const std::string where = "sheet " + std::to_string(sheet) + " step " +
                                      std::to_string(step) + ": " + action + " on " + name;
            ASSERT_TRUE(MirrorsRecords(*Form2())) << where;
            const auto broken = rules::CheckSheet(Sheet());
            ASSERT_FALSE(broken) << where << ": " << broken->invariant << ": " << broken->detail;
        }
        MouseClick(controls::kQuit);
        ASSERT_TRUE(front_->Program().Ended());
        TearDown();
    }
    EXPECT_EQ(actions, kSheetsPerShard * kActionsPerSheet);
    // The clicks got somewhere: they spent and refunded, and bought attacks.
    EXPECT_GT(balanceMoves, actions / 10);
    EXPECT_GT(panelOpenings, 5);
}

INSTANTIATE_TEST_SUITE_P(Widgets, WidgetClicker, ::testing::Range(0, kShards));

}  // namespace
}  // namespace ui_test
