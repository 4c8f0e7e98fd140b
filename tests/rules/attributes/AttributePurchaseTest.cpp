// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "forms/SheetControls.h"
#include "rules/attributes/AttributeRow.h"
#include "rules/magic/MagicGrid.h"
#include "rules/race/RaceProfiles.h"
#include "session/RandomClicker.h"
#include "session/Sheet.h"

namespace {

namespace controls = forms::form2::controls;
using forms::Attribute;
using forms::Race;
using rules::magic::Box;
using rules::magic::MagicColour;

using rules::attributes::AttributeRow;
using rules::attributes::kAttributeRows;
using rules::race::kRaceProfiles;
using session::Sheet;

// The race options, in the order of kRaceProfiles, as the sheet's controls list them.
using forms::form2::controls::kRaceOptions;
using forms::form2::controls::NameOf;
// Plays purchases on a sheet by clicking its buttons and compares captions, button states and
// balance with the race and attribute tables. The numbers here are positions shared by
// kRaceProfiles and kRaceOptions, so both tables must keep the same order; position 3 is left out.
// The tests that run per race walk the attribute rows and then play random sessions, while the
// others follow fixed scenarios for the Homme, the Fee and pairs of selections. Sheets are built
// fresh for a scenario, so no balance carries over from one to the next.
const std::size_t kAccepted[] = {0, 1, 2, 4, 5, 6, 7};

// Reports a broken rule without ending the test, and names the last click through the text passed
// in. Calling it straight after a click ties the first failure to the click that caused it.
void ExpectSheetHolds(Sheet& sheet, const std::string& after) {
    EXPECT_EQ(session::BrokenInvariant(sheet.Model()), "") << "after " << after;
}

// The parameter is a position and not a race, because the tests need it to look up both the
// profile and the option button.
class EveryAcceptedRace : public ::testing::TestWithParam<std::size_t> {};

// Every row of every race buys up to its maximum, where its plus turns off, and sells back to
// its minimum, where its minus turns off, each step at its price.
TEST_P(EveryAcceptedRace, EachRowBuysToItsMaximumAndSellsBack) {
    const auto& profile = kRaceProfiles[GetParam()];
    for (const AttributeRow& row : kAttributeRows) {
        const auto limits = profile.Of(row.attribute);
        // Number of clicks from minimum to maximum. For the Homme's Initiative this is (46 - 0) /
        // 2 = 23. The division drops a remainder, so a range that is not a multiple of the step
        // would miss the maximum checked below.
        const int steps = (limits.maximum - limits.minimum) / row.step;
        // Passes over attributes whose minimum equals their maximum, and rows whose whole climb
        // costs more than the race starts with. A climb that costs exactly the starting balance is
        // still played.
        if (steps == 0 || steps * row.price > profile.StartingBalance()) continue;
        // A new sheet for the row gives it the full starting balance, so the sums below depend on
        // this row's price alone.
        Sheet sheet;
        sheet.ConfirmRace(kRaceOptions[GetParam()]);
        const model::ControlId plus = row.plus, minus = row.minus;
        // Adds the race and the button to any failure until the end of this turn of the loop,
        // including those raised inside ExpectSheetHolds.
        SCOPED_TRACE(std::string(profile.caption) + " " + std::string(NameOf(plus)));
        for (int i = 0; i < steps; ++i) {
            // A refused click ends the test, because the totals below count on exactly this many
            // purchases.
            ASSERT_TRUE(sheet.Click(plus));
            ExpectSheetHolds(sheet, std::string(NameOf(plus)));
        }
        EXPECT_EQ(sheet.Model().CaptionValue(row.value), limits.maximum);
        EXPECT_FALSE(sheet.Enabled(plus));
        // For the Homme's Initiative, 80 - 23 * 1 leaves 57.
        EXPECT_EQ(sheet.Number(controls::kBalance), profile.StartingBalance() - steps * row.price);
        for (int i = 0; i < steps; ++i) {
            ASSERT_TRUE(sheet.Click(minus));
            ExpectSheetHolds(sheet, std::string(NameOf(minus)));
        }
        EXPECT_EQ(sheet.Model().CaptionValue(row.value), limits.minimum);
        EXPECT_FALSE(sheet.Enabled(minus));
        // The plus must come back on once the value is below its maximum and the balance is whole
        // again.
        EXPECT_TRUE(sheet.Enabled(plus));
        EXPECT_EQ(sheet.Number(controls::kBalance), profile.StartingBalance());
    }
}

// Seeded random sessions: the rows' limits and buttons, the grid and the accounting hold
// after every click, for every race.
TEST_P(EveryAcceptedRace, InvariantsHoldThroughRandomSessions) {
    for (std::uint32_t seed = 1; seed <= 4; ++seed) {
        Sheet sheet;
        sheet.ConfirmRace(kRaceOptions[GetParam()]);
        // The multiplier is far larger than any position in kAccepted, so no two pairs of seed and
        // race share a number: seed 1 gives 7919 to 7926 and seed 2 starts at 15838.
        EXPECT_EQ(session::RandomSessionBreaks(sheet, seed * 7919 + GetParam(), 500), "")
            << "seed " << seed;
    }
}

INSTANTIATE_TEST_SUITE_P(Races, EveryAcceptedRace, ::testing::ValuesIn(kAccepted),
                         [](const auto& info) {
                             // GoogleTest needs unique names made of letters, digits and
                             // underscores, so the option control's name serves as the suffix.
                             return std::string(NameOf(kRaceOptions[info.param]));
                         });

// Initiative moves by two for one demi-point: 0 to 46 in 23 clicks for 23 demi-points.
TEST(AttributePurchase, InitiativeStepsByTwo) {
    Sheet sheet;
    sheet.ConfirmRace(controls::RaceOption(Race::Homme));
    sheet.ClickTimes(controls::ControlsOf(Attribute::Initiative).plus, 23);
    EXPECT_EQ(sheet.Caption(controls::ControlsOf(Attribute::Initiative).value), "46");
    EXPECT_EQ(sheet.Caption(controls::kBalance), "57");
    // With 57 demi-points left, it is the maximum of 46 that turns the button off and not the
    // balance.
    EXPECT_FALSE(sheet.Enabled(controls::ControlsOf(Attribute::Initiative).plus));
    EXPECT_FALSE(sheet.Click(controls::ControlsOf(Attribute::Initiative).plus));
}

// Point De Vie bought with exactly 4 left empties the balance: every plus is off and the
// unchecked boxes are hidden; selling it back gives the 4 back and reopens everything.
TEST(AttributePurchase, BuyingWithTheLastFourEmptiesTheSheet) {
    Sheet sheet;
    sheet.ConfirmRace(controls::RaceOption(Race::Homme));
    // The Homme starts at 80. Force and Vitesse cost 2 a click, Initiative, Chance and Endurance
    // 1, as does the magic box. These clicks are not checked one by one; the assertion on 4 below
    // catches one that was refused or priced differently.
    sheet.ClickTimes(controls::ControlsOf(Attribute::Initiative).plus, 23);  // 57 left
    sheet.ClickTimes(controls::ControlsOf(Attribute::Chance).plus, 21);      // 36 left
    sheet.ClickTimes(controls::ControlsOf(Attribute::Endurance).plus, 7);    // 29
    sheet.ClickTimes(controls::ControlsOf(Attribute::Force).plus, 7);        // 15
    sheet.ClickTimes(controls::ControlsOf(Attribute::Vitesse).plus, 5);      // 5
    sheet.Click(Box(MagicColour::Blanc, 1));                                 // 4
    ASSERT_EQ(sheet.Caption(controls::kBalance), "4");
    // The price equals the balance, the edge at which a purchase must still be accepted.
    sheet.Click(controls::ControlsOf(Attribute::PointDeVie).plus);
    EXPECT_EQ(sheet.Caption(controls::kBalance), "0");
    for (model::ControlId plus : {controls::ControlsOf(Attribute::PointDeVie).plus,
                                  controls::ControlsOf(Attribute::Force).plus,
                                  controls::ControlsOf(Attribute::Endurance).plus,
                                  controls::ControlsOf(Attribute::Initiative).plus,
                                  controls::ControlsOf(Attribute::Vitesse).plus,
                                  controls::ControlsOf(Attribute::Chance).plus}) {
        EXPECT_FALSE(sheet.Enabled(plus)) << NameOf(plus);
    }
    EXPECT_FALSE(sheet.Visible(Box(MagicColour::Blanc, 2)));
    EXPECT_FALSE(sheet.Visible(Box(MagicColour::Bleu, 1)));
    // This box was ticked above and is already paid for, so it stays in view while the unticked
    // ones disappear.
    EXPECT_TRUE(sheet.Visible(Box(MagicColour::Blanc, 1)));
    ExpectSheetHolds(sheet, "the last four");

    // Selling must work at a balance of zero, since it is a way to get demi-points back.
    sheet.Click(controls::ControlsOf(Attribute::PointDeVie).minus);
    EXPECT_EQ(sheet.Caption(controls::kBalance), "4");
    EXPECT_TRUE(sheet.Enabled(controls::ControlsOf(Attribute::PointDeVie).plus));
    EXPECT_TRUE(sheet.Visible(Box(MagicColour::Blanc, 2)));
    ExpectSheetHolds(sheet, "selling back");
}

// The Fee's fixed attributes stay off whatever the balance does; Endurance and Chance stay
// purchasable.
TEST(AttributePurchase, FeeKeepsItsFixedAttributesOff) {
    Sheet sheet;
    sheet.ConfirmRace(controls::RaceOption(Race::Fee));
    // The list mixes purchases, a magic box and a sale, so the balance moves both down and up.
    // Each move is a chance for the buttons to be worked out again, and none may turn a fixed
    // attribute on.
    for (model::ControlId buy :
         {controls::ControlsOf(Attribute::Endurance).plus,
          controls::ControlsOf(Attribute::Chance).plus,
          controls::ControlsOf(Attribute::Chance).plus, Box(MagicColour::Blanc, 1),
          controls::ControlsOf(Attribute::Endurance).minus}) {
        sheet.Click(buy);
        for (model::ControlId fixed : {controls::ControlsOf(Attribute::PointDeVie).plus,
                                       controls::ControlsOf(Attribute::Force).plus,
                                       controls::ControlsOf(Attribute::Vitesse).plus,
                                       controls::ControlsOf(Attribute::Initiative).plus}) {
            EXPECT_FALSE(sheet.Enabled(fixed)) << NameOf(fixed) << " after " << NameOf(buy);
        }
        // Endurance and Chance must still be on after one and two purchases, so neither has
        // reached its maximum by then.
        EXPECT_TRUE(sheet.Enabled(controls::ControlsOf(Attribute::Endurance).plus));
        EXPECT_TRUE(sheet.Enabled(controls::ControlsOf(Attribute::Chance).plus));
        ExpectSheetHolds(sheet, std::string(NameOf(buy)));
    }
}

// After any selection the six plus buttons are on, but for the Voleur straight after the Fee,
// whose Vitesse "+" waits for the balance to move.
TEST(AttributePurchase, SelectionLeavesEveryPlusOnButVoleurAfterFee) {
    for (model::ControlId before :
         {controls::RaceOption(Race::Homme), controls::RaceOption(Race::Fee),
          controls::RaceOption(Race::Magicien), controls::RaceOption(Race::Nain)}) {
        // Options are also paired with themselves, so choosing the same race twice is covered.
        for (const model::ControlId option : kRaceOptions) {
            Sheet sheet;
            sheet.Click(before);
            sheet.Click(option);
            const bool corner = before == controls::RaceOption(Race::Fee) &&
                                option == controls::RaceOption(Race::Voleur);
            for (model::ControlId plus : {controls::ControlsOf(Attribute::PointDeVie).plus,
                                          controls::ControlsOf(Attribute::Force).plus,
                                          controls::ControlsOf(Attribute::Endurance).plus,
                                          controls::ControlsOf(Attribute::Initiative).plus,
                                          controls::ControlsOf(Attribute::Vitesse).plus,
                                          controls::ControlsOf(Attribute::Chance).plus}) {
                // The Fee's own plus buttons are expected on here too, because the race is only
                // selected. The test above finds four of them off after the race is confirmed and
                // a purchase made.
                const bool expected =
                    !(corner && plus == controls::ControlsOf(Attribute::Vitesse).plus);
                EXPECT_EQ(sheet.Enabled(plus), expected)
                    << NameOf(option) << " after " << NameOf(before) << " " << NameOf(plus);
            }
        }
    }
    // Replays the one exception and goes on to a purchase: buying Endurance moves the balance, and
    // the Vitesse button must then come on.
    Sheet sheet;
    sheet.Click(controls::RaceOption(Race::Fee));
    sheet.ConfirmRace(controls::RaceOption(Race::Voleur));
    sheet.Click(controls::ControlsOf(Attribute::Endurance).plus);
    EXPECT_TRUE(sheet.Enabled(controls::ControlsOf(Attribute::Vitesse).plus));
}

}  // namespace
