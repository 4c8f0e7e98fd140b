// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "rules/attributes/AttributeRow.h"
#include "forms/SheetControls.h"
#include "rules/race/RaceProfiles.h"
#include "session/RandomClicker.h"
#include "session/Sheet.h"

namespace {

using rules::attributes::AttributeRow;
using rules::attributes::kAttributeRows;
using rules::race::kRaceProfiles;
using session::Sheet;

// The race options, in the order of kRaceProfiles, as the sheet's controls list them.
using forms::form2::controls::kRaceOptions;
using forms::form2::controls::NameOf;
const std::size_t kAccepted[] = {0, 1, 2, 4, 5, 6, 7};

std::string NameOf(Sheet& sheet, model::ControlId id) {
    return std::string(sheet.Model()[id].Name());
}

void ExpectSheetHolds(Sheet& sheet, const std::string& after) {
    EXPECT_EQ(session::BrokenInvariant(sheet.Model()), "") << "after " << after;
}

class EveryAcceptedRace : public ::testing::TestWithParam<std::size_t> {};

// Every row of every race buys up to its maximum, where its plus turns off, and sells back to
// its minimum, where its minus turns off, each step at its price.
TEST_P(EveryAcceptedRace, EachRowBuysToItsMaximumAndSellsBack) {
    const auto& profile = kRaceProfiles[GetParam()];
    for (const AttributeRow& row : kAttributeRows) {
        const auto limits = profile.Of(row.attribute);
        const int steps = (limits.maximum - limits.minimum) / row.step;
        if (steps == 0 || steps * row.price > profile.StartingBalance()) continue;
        Sheet sheet;
        sheet.ConfirmRace(NameOf(kRaceOptions[GetParam()]));
        const std::string plus = NameOf(sheet, row.plus), minus = NameOf(sheet, row.minus);
        SCOPED_TRACE(std::string(profile.caption) + " " + plus);
        for (int i = 0; i < steps; ++i) {
            ASSERT_TRUE(sheet.Click(plus));
            ExpectSheetHolds(sheet, plus);
        }
        EXPECT_EQ(sheet.Model().CaptionValue(row.value), limits.maximum);
        EXPECT_FALSE(sheet.Enabled(plus));
        EXPECT_EQ(sheet.Number("Label12"), profile.StartingBalance() - steps * row.price);
        for (int i = 0; i < steps; ++i) {
            ASSERT_TRUE(sheet.Click(minus));
            ExpectSheetHolds(sheet, minus);
        }
        EXPECT_EQ(sheet.Model().CaptionValue(row.value), limits.minimum);
        EXPECT_FALSE(sheet.Enabled(minus));
        EXPECT_TRUE(sheet.Enabled(plus));
        EXPECT_EQ(sheet.Number("Label12"), profile.StartingBalance());
    }
}

// Seeded random sessions: the rows' limits and buttons, the grid and the accounting hold
// after every click, for every race.
TEST_P(EveryAcceptedRace, InvariantsHoldThroughRandomSessions) {
    for (std::uint32_t seed = 1; seed <= 4; ++seed) {
        Sheet sheet;
        sheet.ConfirmRace(NameOf(kRaceOptions[GetParam()]));
        EXPECT_EQ(session::RandomSessionBreaks(sheet, seed * 7919 + GetParam(), 500), "")
            << "seed " << seed;
    }
}

INSTANTIATE_TEST_SUITE_P(Races, EveryAcceptedRace, ::testing::ValuesIn(kAccepted),
                         [](const auto& info) {
                             return std::string(NameOf(kRaceOptions[info.param]));
                         });

// Initiative moves by two for one demi-point: 0 to 46 in 23 clicks for 23 demi-points.
TEST(AttributePurchase, InitiativeStepsByTwo) {
    Sheet sheet;
    sheet.ConfirmRace("Option2");
    sheet.ClickTimes("Command9", 23);
    EXPECT_EQ(sheet.Caption("Label16"), "46");
    EXPECT_EQ(sheet.Caption("Label12"), "57");
    EXPECT_FALSE(sheet.Enabled("Command9"));
    EXPECT_FALSE(sheet.Click("Command9"));
}

// Point De Vie bought with exactly 4 left empties the balance: every plus is off and the
// unchecked boxes are hidden; selling it back gives the 4 back and reopens everything.
TEST(AttributePurchase, BuyingWithTheLastFourEmptiesTheSheet) {
    Sheet sheet;
    sheet.ConfirmRace("Option2");
    sheet.ClickTimes("Command9", 23);   // 57 left
    sheet.ClickTimes("Command11", 21);  // 36 left
    sheet.ClickTimes("Command7", 7);    // 29
    sheet.ClickTimes("Command5", 7);    // 15
    sheet.ClickTimes("Command25", 5);   // 5
    sheet.Click("Check1");              // 4
    ASSERT_EQ(sheet.Caption("Label12"), "4");
    sheet.Click("Command3");
    EXPECT_EQ(sheet.Caption("Label12"), "0");
    for (const char* plus : {"Command3", "Command5", "Command7", "Command9", "Command25",
                             "Command11"}) {
        EXPECT_FALSE(sheet.Enabled(plus)) << plus;
    }
    EXPECT_FALSE(sheet.Visible("Check2"));
    EXPECT_FALSE(sheet.Visible("Check6"));
    EXPECT_TRUE(sheet.Visible("Check1"));
    ExpectSheetHolds(sheet, "the last four");

    sheet.Click("Command2");
    EXPECT_EQ(sheet.Caption("Label12"), "4");
    EXPECT_TRUE(sheet.Enabled("Command3"));
    EXPECT_TRUE(sheet.Visible("Check2"));
    ExpectSheetHolds(sheet, "selling back");
}

// The Fee's fixed attributes stay off whatever the balance does; Endurance and Chance stay
// purchasable.
TEST(AttributePurchase, FeeKeepsItsFixedAttributesOff) {
    Sheet sheet;
    sheet.ConfirmRace("Option8");
    for (const char* buy : {"Command7", "Command11", "Command11", "Check1", "Command6"}) {
        sheet.Click(buy);
        for (const char* fixed : {"Command3", "Command5", "Command25", "Command9"}) {
            EXPECT_FALSE(sheet.Enabled(fixed)) << fixed << " after " << buy;
        }
        EXPECT_TRUE(sheet.Enabled("Command7"));
        EXPECT_TRUE(sheet.Enabled("Command11"));
        ExpectSheetHolds(sheet, buy);
    }
}

// After any selection the six plus buttons are on, but for the Voleur straight after the Fee,
// whose Vitesse "+" waits for the balance to move.
TEST(AttributePurchase, SelectionLeavesEveryPlusOnButVoleurAfterFee) {
    for (const char* before : {"Option2", "Option8", "Option1", "Option5"}) {
        for (const model::ControlId option : kRaceOptions) {
            const std::string_view race = NameOf(option);
            Sheet sheet;
            sheet.Click(before);
            sheet.Click(race);
            const bool corner = std::string(before) == "Option8" && std::string(race) == "Option7";
            for (const char* plus : {"Command3", "Command5", "Command7", "Command9", "Command25",
                                     "Command11"}) {
                const bool expected = !(corner && std::string(plus) == "Command25");
                EXPECT_EQ(sheet.Enabled(plus), expected) << race << " after " << before << " "
                                                         << plus;
            }
        }
    }
    Sheet sheet;
    sheet.Click("Option8");
    sheet.ConfirmRace("Option7");
    sheet.Click("Command7");
    EXPECT_TRUE(sheet.Enabled("Command25"));
}

}  // namespace
