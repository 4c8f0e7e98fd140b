// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "session/RandomClicker.h"
#include "session/Sheet.h"

namespace {

using session::Sheet;

std::string BoxName(int row, int column) { return "Check" + std::to_string(5 * row + column); }

void ExpectSheetHolds(Sheet& sheet, const std::string& after) {
    EXPECT_EQ(session::BrokenInvariant(sheet.Model()), "") << "after " << after;
}

// Checking the first box offers the second and spends a magic point and a demi-point; the
// next check locks the first, and unchecking undoes both.
TEST(MagicGrid, ARowFillsFromTheLeftAndEmptiesFromTheRight) {
    Sheet sheet;
    sheet.ConfirmRace("Option1");  // 25 points, enough to fill a row
    for (int column = 1; column <= 5; ++column) {
        ASSERT_TRUE(sheet.Click(BoxName(1, column))) << column;
        ExpectSheetHolds(sheet, BoxName(1, column));
        if (column < 5) {
            EXPECT_TRUE(sheet.Visible(BoxName(1, column + 1)));
        }
        if (column > 1) {
            EXPECT_FALSE(sheet.Enabled(BoxName(1, column - 1)));
        }
    }
    EXPECT_EQ(sheet.Caption("LabelM"), "20");
    EXPECT_EQ(sheet.Caption("Label12"), "71");
    for (int column = 5; column >= 1; --column) {
        for (int other = 1; other < column; ++other) {
            EXPECT_FALSE(sheet.Click(BoxName(1, other))) << "only the last box unchecks";
        }
        ASSERT_TRUE(sheet.Click(BoxName(1, column))) << column;
        ExpectSheetHolds(sheet, BoxName(1, column));
    }
    EXPECT_EQ(sheet.Caption("LabelM"), "25");
    EXPECT_EQ(sheet.Caption("Label12"), "76");
    EXPECT_FALSE(sheet.Visible("Check7"));
}

// The check that spends the last point leaves "0" in red and hides every unchecked box, the
// one that the same click had just shown included; unchecking then reopens the grid in blue.
TEST(MagicGrid, TheLastPointClosesTheGridAndGivingOneBackReopensIt) {
    Sheet sheet;
    sheet.ConfirmRace("Option2");
    for (const char* box : {"Check1", "Check2", "Check6", "Check11", "Check12"}) {
        ASSERT_TRUE(sheet.Click(box)) << box;
    }
    EXPECT_EQ(sheet.Caption("LabelM"), "0");
    EXPECT_EQ(sheet.Model()[sheet.Id("LabelM")].foreColor, model::kRed);
    EXPECT_FALSE(sheet.Visible("Check13"));
    EXPECT_FALSE(sheet.Visible("Check3"));
    EXPECT_FALSE(sheet.Visible("Check16"));
    ExpectSheetHolds(sheet, "the last point");

    ASSERT_TRUE(sheet.Click("Check6"));
    EXPECT_EQ(sheet.Caption("LabelM"), "1");
    EXPECT_EQ(sheet.Model()[sheet.Id("LabelM")].foreColor, model::kBlue);
    for (const char* offered : {"Check3", "Check6", "Check13", "Check16", "Check21"}) {
        EXPECT_TRUE(sheet.Visible(offered)) << offered;
    }
    ExpectSheetHolds(sheet, "a point given back");
}

// A Magicien with the demi-points for it fills all 25 boxes: only the fifth column can then
// be unchecked.
TEST(MagicGrid, MagicienFillsTheWholeGrid) {
    Sheet sheet;
    sheet.ConfirmRace("Option1");
    for (int row = 0; row < 5; ++row) {
        for (int column = 1; column <= 5; ++column) ASSERT_TRUE(sheet.Click(BoxName(row, column)));
    }
    EXPECT_EQ(sheet.Caption("LabelM"), "0");
    EXPECT_EQ(sheet.Caption("Label12"), "51");
    for (int row = 0; row < 5; ++row) {
        for (int column = 1; column <= 5; ++column) {
            EXPECT_TRUE(sheet.Visible(BoxName(row, column)));
            EXPECT_EQ(sheet.Enabled(BoxName(row, column)), column == 5);
        }
    }
    ExpectSheetHolds(sheet, "the full grid");
}

// The balance decides with the magic points: a check that empties the balance closes the
// grid although points remain, and any uncheck reopens it.
TEST(MagicGrid, AnEmptyBalanceClosesTheGridAndARisingOneReopensIt) {
    Sheet sheet;
    sheet.ConfirmRace("Option1");
    sheet.ClickTimes("Command3", 6);   // PointDeVie 2 to 8: 24
    sheet.ClickTimes("Command9", 18);  // Initiative 0 to 36: 18
    sheet.ClickTimes("Command11", 24); // Chance 0 to 48: 24
    sheet.ClickTimes("Command5", 5);   // Force 1 to 6: 10
    ASSERT_EQ(sheet.Caption("Label12"), "0");
    sheet.Click("Command4");  // sells a point of Force: 2 back
    ASSERT_EQ(sheet.Caption("Label12"), "2");
    sheet.Click("Check1");
    ExpectSheetHolds(sheet, "Check1");
    sheet.Click("Check2");
    EXPECT_EQ(sheet.Caption("Label12"), "0");
    EXPECT_EQ(sheet.Caption("LabelM"), "23");
    EXPECT_FALSE(sheet.Visible("Check3"));
    EXPECT_FALSE(sheet.Visible("Check6"));
    EXPECT_TRUE(sheet.Visible("Check2"));
    ExpectSheetHolds(sheet, "the balance emptied");

    sheet.Click("Command2");  // 4 back: the grid opens again
    EXPECT_TRUE(sheet.Visible("Check3"));
    EXPECT_TRUE(sheet.Visible("Check6"));
    ExpectSheetHolds(sheet, "the balance refilled");
}

// With no magic point left, a balance that moves leaves the closed grid alone.
TEST(MagicGrid, APositiveBalanceWithoutPointsLeavesTheGridClosed) {
    Sheet sheet;
    sheet.ConfirmRace("Option2");
    for (const char* box : {"Check1", "Check6", "Check11", "Check16", "Check21"}) sheet.Click(box);
    ASSERT_EQ(sheet.Caption("LabelM"), "0");
    sheet.Click("Command7");
    sheet.Click("Command6");
    for (const char* hidden : {"Check2", "Check7", "Check12", "Check17", "Check22"}) {
        EXPECT_FALSE(sheet.Visible(hidden)) << hidden;
    }
    ExpectSheetHolds(sheet, "the balance moved");
}

// Seeded random sessions over every accepted race: the grid's rules, the magic points and the
// balance hold after every click.
TEST(MagicGrid, InvariantsHoldThroughRandomSessions) {
    for (const char* race : {"Option1", "Option2", "Option8"}) {
        for (std::uint32_t seed = 1; seed <= 5; ++seed) {
            Sheet sheet;
            sheet.ConfirmRace(race);
            EXPECT_EQ(session::RandomSessionBreaks(sheet, seed, 400), "")
                << race << " seed " << seed;
        }
    }
}

}  // namespace
