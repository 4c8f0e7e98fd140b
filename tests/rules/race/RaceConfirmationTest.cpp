// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "rules/race/RaceConfirmation.h"
#include "session/Sheet.h"

namespace {

using session::Sheet;

struct Accepted {
    const char* option;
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
    EXPECT_TRUE(sheet.Enabled("Frame5"));
    EXPECT_FALSE(sheet.Enabled("Frame1"));
    EXPECT_TRUE(sheet.Visible("Frame2"));
    EXPECT_EQ(sheet.Caption("LabelM"), race.magicPoints);
    EXPECT_EQ(sheet.Caption("Label12"), race.balance);
    for (const char* locked : {"Command13", "Command3", "Command5", "Command25", "Command9"}) {
        EXPECT_EQ(sheet.Enabled(locked), !race.fee) << locked;
    }
    EXPECT_TRUE(sheet.Enabled("Command7"));
    EXPECT_TRUE(sheet.Enabled("Command11"));

    // From now on neither the race nor the confirmation takes a click.
    const auto confirmed = sheet.Snapshot();
    for (const char* option : {"Option1", "Option2", "Option4", "Option8", "Command1"}) {
        EXPECT_FALSE(sheet.Click(option)) << option;
    }
    EXPECT_EQ(sheet.Snapshot(), confirmed);
}

INSTANTIATE_TEST_SUITE_P(Races, AcceptedRace,
                         ::testing::Values(Accepted{"Option1", "25", "76", false},
                                           Accepted{"Option2", "5", "80", false},
                                           Accepted{"Option3", "5", "64", false},
                                           Accepted{"Option5", "5", "69", false},
                                           Accepted{"Option6", "5", "79", false},
                                           Accepted{"Option7", "5", "83", false},
                                           Accepted{"Option8", "5", "26", true}),
                         [](const auto& info) { return std::string(info.param.option); });

// Confirming without ever choosing is confirming the Homme of the first sheet.
TEST(RaceConfirmation, HommeWithoutAnyClickIsTheFirstSheet) {
    Sheet sheet;
    sheet.Click("Command1");
    EXPECT_TRUE(sheet.Visible("Frame2"));
    EXPECT_EQ(sheet.Caption("Label12"), "80");
    EXPECT_EQ(sheet.Caption("Label13"), "1");
    EXPECT_EQ(sheet.Caption("Label16"), "0");
}

// The Troll is refused with its message and nothing is written: the race can still change,
// the sheet stays hidden and the magic grid takes no click, so no box can be ticked on a
// sheet that a later selection would overwrite.
TEST(RaceConfirmation, TrollIsRefusedAndTheGridStaysClosed) {
    Sheet sheet;
    sheet.Click("Option4");
    const auto selected = sheet.Snapshot();
    sheet.Click("Command1");
    ASSERT_EQ(sheet.host.messages.size(), 1u);
    EXPECT_EQ(sheet.host.messages[0].title, "Troll");
    EXPECT_EQ(sheet.host.messages[0].text, rules::race::kTrollRefusalText);
    EXPECT_EQ(sheet.Snapshot(), selected);
    EXPECT_FALSE(sheet.Click("Check1"));
    EXPECT_EQ(sheet.Value("Check1"), 0);

    // Refused again each time, and another race is then accepted with its own points.
    sheet.Click("Command1");
    EXPECT_EQ(sheet.host.messages.size(), 2u);
    sheet.ConfirmRace("Option6");
    EXPECT_TRUE(sheet.Visible("Frame2"));
    EXPECT_EQ(sheet.Caption("LabelM"), "5");
    EXPECT_EQ(sheet.Caption("Label12"), "79");
    EXPECT_TRUE(sheet.Click("Check1"));
    EXPECT_EQ(sheet.Caption("LabelM"), "4");
}

}  // namespace
