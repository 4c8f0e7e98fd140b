// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "forms/SheetControls.h"
#include "session/Sheet.h"

namespace {

namespace controls = forms::form2::controls;
using forms::Attribute;
using forms::Race;
using session::Changed;
using session::Clicked;

using session::Sheet;

// Balance writes are followed to the buttons and captions that depend on them. A real purchase, a
// direct write to the model and the hidden button all change the same caption, and the tests then
// read the plus buttons and the panel's copy. The race is confirmed first where attribute buttons
// are tested, as its limits decide with the balance whether a plus is on. This array's order is
// the one in which the expected flags are listed.
const std::array<model::ControlId, 6> kPlus = {controls::ControlsOf(Attribute::PointDeVie).plus,
                                               controls::ControlsOf(Attribute::Force).plus,
                                               controls::ControlsOf(Attribute::Endurance).plus,
                                               controls::ControlsOf(Attribute::Initiative).plus,
                                               controls::ControlsOf(Attribute::Vitesse).plus,
                                               controls::ControlsOf(Attribute::Chance).plus};

// The road of one purchase: the value, then the balance whose handler runs nested and copies
// itself into the panel, then the clicked row's own minus button.
TEST(Balance, APlusClickRunsTheHubInsideTheWrite) {
    Sheet sheet;
    sheet.ConfirmRace(controls::RaceOption(Race::Homme));
    // Empties the record of handlers run so far, so that the exact list expected below holds the
    // click's handlers without those of the confirmation.
    sheet.TakeHandlers();
    sheet.Click(controls::ControlsOf(Attribute::Force).plus);
    EXPECT_EQ(sheet.TakeHandlers(),
              (std::vector<std::string>{Clicked(controls::ControlsOf(Attribute::Force).plus),
                                        Changed(controls::kBalance),
                                        Changed(controls::kDemiPointsAvailable)}));
    EXPECT_EQ(sheet.Caption(controls::ControlsOf(Attribute::Force).value), "2");
    // An Homme starts with 80 and a step of Force costs 2, which leaves 78.
    EXPECT_EQ(sheet.Caption(controls::kBalance), "78");
    EXPECT_EQ(sheet.Caption(controls::kDemiPointsAvailable), "78");
    EXPECT_TRUE(sheet.Enabled(controls::ControlsOf(Attribute::Force).minus));
    EXPECT_TRUE(sheet.Enabled(controls::ControlsOf(Attribute::Force).plus));
}

struct Threshold {
    int balance;
    // Read by the same index as kPlus, so both orders must change together.
    std::array<bool, 6> plus;  // PointDeVie, Force, Endurance, Initiative, Vitesse, Chance
};

class Thresholds : public ::testing::TestWithParam<Threshold> {};

// Each plus button asks for the price of one step of its attribute.
TEST_P(Thresholds, PlusButtonsFollowThePriceOfAStep) {
    Sheet sheet;
    sheet.ConfirmRace(controls::RaceOption(Race::Homme));
    // Writes the balance without a purchase: the values stay at the race's minimum, so no maximum
    // can be what turns a plus off.
    sheet.Model().SetCaptionValue(controls::kBalance, GetParam().balance);
    for (std::size_t i = 0; i < kPlus.size(); ++i) {
        EXPECT_EQ(sheet.Enabled(kPlus[i]), GetParam().plus[i]) << controls::NameOf(kPlus[i]);
    }
    EXPECT_EQ(sheet.Caption(controls::kDemiPointsAvailable), std::to_string(GetParam().balance));
}

// The rows sit on both sides of the prices 4, 2 and 1. A balance equal to the price is enough: 4
// still buys PointDeVie and 3 does not, 2 still buys Force and Vitesse and 1 does not.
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
    sheet.ConfirmRace(controls::RaceOption(Race::Voleur));  // Voleur: PointDeVie 1 to 4
    sheet.ClickTimes(controls::ControlsOf(Attribute::PointDeVie).plus, 3);
    EXPECT_FALSE(sheet.Enabled(controls::ControlsOf(Attribute::PointDeVie).plus));
    // 4 is exactly the price of PointDeVie and 1 is below it; the rise to 50 checks that a
    // refilled balance does not turn the button on again. Chance, at 1 a step, stays affordable
    // throughout.
    for (int balance : {70, 4, 1, 50}) {
        sheet.Model().SetCaptionValue(controls::kBalance, balance);
        EXPECT_FALSE(sheet.Enabled(controls::ControlsOf(Attribute::PointDeVie).plus)) << balance;
        EXPECT_TRUE(sheet.Enabled(controls::ControlsOf(Attribute::Chance).plus)) << balance;
    }
}

// The hidden "10" sets the balance to 10 through the same handler.
TEST(Balance, TheHiddenButtonSetsTen) {
    Sheet sheet;
    // A hidden button refuses the click, so it has to be shown before it can act.
    EXPECT_FALSE(sheet.Click(controls::kBalanceToTen));
    sheet.Model().SetVisible(controls::kBalanceToTen, true);
    EXPECT_TRUE(sheet.Click(controls::kBalanceToTen));
    EXPECT_EQ(sheet.Caption(controls::kBalance), "10");
    EXPECT_EQ(sheet.Caption(controls::kDemiPointsAvailable), "10");
}

}  // namespace
