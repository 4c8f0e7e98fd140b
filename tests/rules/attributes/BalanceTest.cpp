// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "session/Sheet.h"

namespace {

using session::Sheet;

const std::array<const char*, 6> kPlus = {"Command3", "Command5", "Command7",
                                          "Command9", "Command25", "Command11"};

// The road of one purchase: the value, then the balance whose handler runs nested and copies
// itself into the panel, then the clicked row's own minus button.
TEST(Balance, APlusClickRunsTheHubInsideTheWrite) {
    Sheet sheet;
    sheet.ConfirmRace("Option2");
    sheet.TakeHandlers();
    sheet.Click("Command5");
    EXPECT_EQ(sheet.TakeHandlers(),
              (std::vector<std::string>{"Command5.Click", "Label12.Change", "Label55.Change"}));
    EXPECT_EQ(sheet.Caption("Label14"), "2");
    EXPECT_EQ(sheet.Caption("Label12"), "78");
    EXPECT_EQ(sheet.Caption("Label55"), "78");
    EXPECT_TRUE(sheet.Enabled("Command4"));
    EXPECT_TRUE(sheet.Enabled("Command5"));
}

struct Threshold {
    int balance;
    std::array<bool, 6> plus;  // PointDeVie, Force, Endurance, Initiative, Vitesse, Chance
};

class Thresholds : public ::testing::TestWithParam<Threshold> {};

// Each plus button asks for the price of one step of its attribute.
TEST_P(Thresholds, PlusButtonsFollowThePriceOfAStep) {
    Sheet sheet;
    sheet.ConfirmRace("Option2");
    sheet.Model().SetCaptionValue(sheet.Id("Label12"), GetParam().balance);
    for (std::size_t i = 0; i < kPlus.size(); ++i) {
        EXPECT_EQ(sheet.Enabled(kPlus[i]), GetParam().plus[i]) << kPlus[i];
    }
    EXPECT_EQ(sheet.Caption("Label55"), std::to_string(GetParam().balance));
}

INSTANTIATE_TEST_SUITE_P(
    Balances, Thresholds,
    ::testing::Values(Threshold{40, {true, true, true, true, true, true}},
                      Threshold{4, {true, true, true, true, true, true}},
                      Threshold{3, {false, true, true, true, true, true}},
                      Threshold{2, {false, true, true, true, true, true}},
                      Threshold{1, {false, false, true, true, false, true}},
                      Threshold{0, {false, false, false, false, false, false}}),
    [](const auto& info) { return "Balance" + std::to_string(info.param.balance); });

// A value at its maximum keeps its plus button off whatever the balance does afterwards.
TEST(Balance, AValueAtItsMaximumStaysOffWhateverTheBalance) {
    Sheet sheet;
    sheet.ConfirmRace("Option7");  // Voleur: PointDeVie 1 to 4
    sheet.ClickTimes("Command3", 3);
    EXPECT_FALSE(sheet.Enabled("Command3"));
    for (int balance : {70, 4, 1, 50}) {
        sheet.Model().SetCaptionValue(sheet.Id("Label12"), balance);
        EXPECT_FALSE(sheet.Enabled("Command3")) << balance;
        EXPECT_TRUE(sheet.Enabled("Command11")) << balance;
    }
}

// The hidden "10" sets the balance to 10 through the same handler.
TEST(Balance, TheHiddenButtonSetsTen) {
    Sheet sheet;
    EXPECT_FALSE(sheet.Click("Command16"));
    sheet.Model().SetVisible(sheet.Id("Command16"), true);
    EXPECT_TRUE(sheet.Click("Command16"));
    EXPECT_EQ(sheet.Caption("Label12"), "10");
    EXPECT_EQ(sheet.Caption("Label55"), "10");
}

}  // namespace
