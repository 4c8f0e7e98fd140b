// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "forms/SheetControls.h"
#include "rules/magic/MagicGrid.h"
#include "rules/race/RaceConfirmation.h"
#include "session/Sheet.h"

namespace {

namespace controls = forms::form2::controls;
using forms::Attribute;
using forms::Race;
using rules::magic::Box;
using rules::magic::MagicColour;

using session::Sheet;

struct Accepted {
    model::ControlId option;
    const char* magicPoints;
    const char* balance;
    bool fee;
};

class AcceptedRace : public ::testing::TestWithParam<Accepted> {};

// An accepted race opens the magic grid, writes the magic points again, locks the race frame
// and shows the sheet; the Fee loses the attack and the four attributes it cannot raise.
TEST_P(AcceptedRace, ConfirmationLocksTheRaceAndShowsTheSheet) {
    const Accepted& race = GetParam();
    Sheet sheet;
    sheet.ConfirmRace(race.option);
    EXPECT_TRUE(sheet.host.messages.empty());
    EXPECT_TRUE(sheet.Enabled(controls::kMagicFrame));
    EXPECT_FALSE(sheet.Enabled(controls::kRaceFrame));
    EXPECT_TRUE(sheet.Visible(controls::kSheetFrame));
    EXPECT_EQ(sheet.Caption(controls::kMagicPoints), race.magicPoints);
    EXPECT_EQ(sheet.Caption(controls::kBalance), race.balance);
    for (model::ControlId locked :
         {controls::kAttack, controls::ControlsOf(Attribute::PointDeVie).plus,
          controls::ControlsOf(Attribute::Force).plus,
          controls::ControlsOf(Attribute::Vitesse).plus,
          controls::ControlsOf(Attribute::Initiative).plus}) {
        EXPECT_EQ(sheet.Enabled(locked), !race.fee) << controls::NameOf(locked);
    }
    EXPECT_TRUE(sheet.Enabled(controls::ControlsOf(Attribute::Endurance).plus));
    EXPECT_TRUE(sheet.Enabled(controls::ControlsOf(Attribute::Chance).plus));

    // From now on neither the race nor the confirmation takes a click.
    const auto confirmed = sheet.Snapshot();
    for (model::ControlId option :
         {controls::RaceOption(Race::Magicien), controls::RaceOption(Race::Homme),
          controls::RaceOption(Race::Troll), controls::RaceOption(Race::Fee),
          controls::kConfirmRace}) {
        EXPECT_FALSE(sheet.Click(option)) << controls::NameOf(option);
    }
    EXPECT_EQ(sheet.Snapshot(), confirmed);
}

INSTANTIATE_TEST_SUITE_P(
    Races, AcceptedRace,
    ::testing::Values(Accepted{controls::RaceOption(Race::Magicien), "25", "76", false},
                      Accepted{controls::RaceOption(Race::Homme), "5", "80", false},
                      Accepted{controls::RaceOption(Race::Barbare), "5", "64", false},
                      Accepted{controls::RaceOption(Race::Nain), "5", "69", false},
                      Accepted{controls::RaceOption(Race::Elfe), "5", "79", false},
                      Accepted{controls::RaceOption(Race::Voleur), "5", "83", false},
                      Accepted{controls::RaceOption(Race::Fee), "5", "26", true}),
    [](const auto& info) { return std::string(controls::NameOf(info.param.option)); });

// Confirming without ever choosing is confirming the Homme of the first sheet.
TEST(RaceConfirmation, HommeWithoutAnyClickIsTheFirstSheet) {
    Sheet sheet;
    sheet.Click(controls::kConfirmRace);
    EXPECT_TRUE(sheet.Visible(controls::kSheetFrame));
    EXPECT_EQ(sheet.Caption(controls::kBalance), "80");
    EXPECT_EQ(sheet.Caption(controls::ControlsOf(Attribute::PointDeVie).value), "1");
    EXPECT_EQ(sheet.Caption(controls::ControlsOf(Attribute::Initiative).value), "0");
}

// The Troll is refused with its message and nothing is written: the race can still change,
// the sheet stays hidden and the magic grid takes no click, so no box can be ticked on a
// sheet that a later selection would overwrite.
TEST(RaceConfirmation, TrollIsRefusedAndTheGridStaysClosed) {
    Sheet sheet;
    sheet.Click(controls::RaceOption(Race::Troll));
    const auto selected = sheet.Snapshot();
    sheet.Click(controls::kConfirmRace);
    ASSERT_EQ(sheet.host.messages.size(), 1u);
    EXPECT_EQ(sheet.host.messages[0].title, "Troll");
    EXPECT_EQ(sheet.host.messages[0].text, rules::race::kTrollRefusalText);
    EXPECT_EQ(sheet.Snapshot(), selected);
    EXPECT_FALSE(sheet.Click(Box(MagicColour::Blanc, 1)));
    EXPECT_EQ(sheet.Value(Box(MagicColour::Blanc, 1)), 0);

    // Refused again each time, and another race is then accepted with its own points.
    sheet.Click(controls::kConfirmRace);
    EXPECT_EQ(sheet.host.messages.size(), 2u);
    sheet.ConfirmRace(controls::RaceOption(Race::Elfe));
    EXPECT_TRUE(sheet.Visible(controls::kSheetFrame));
    EXPECT_EQ(sheet.Caption(controls::kMagicPoints), "5");
    EXPECT_EQ(sheet.Caption(controls::kBalance), "79");
    EXPECT_TRUE(sheet.Click(Box(MagicColour::Blanc, 1)));
    EXPECT_EQ(sheet.Caption(controls::kMagicPoints), "4");
}

}  // namespace
