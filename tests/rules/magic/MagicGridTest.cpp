// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "forms/SheetControls.h"
#include "rules/magic/MagicGrid.h"
#include "session/RandomClicker.h"
#include "session/Sheet.h"

namespace {

namespace controls = forms::form2::controls;
using forms::Attribute;
using forms::Race;
using rules::magic::Box;
using rules::magic::MagicColour;

using session::Sheet;

model::ControlId BoxAt(int row, int column) {
    return Box(rules::magic::kMagicColours[static_cast<std::size_t>(row)], column);
}

void ExpectSheetHolds(Sheet& sheet, const std::string& after) {
    EXPECT_EQ(session::BrokenInvariant(sheet.Model()), "") << "after " << after;
}

// Checking the first box offers the second and spends a magic point and a demi-point; the
// next check locks the first, and unchecking undoes both.
TEST(MagicGrid, ARowFillsFromTheLeftAndEmptiesFromTheRight) {
    Sheet sheet;
    sheet.ConfirmRace(controls::RaceOption(Race::Magicien));  // 25 points, enough to fill a row
    for (int column = 1; column <= 5; ++column) {
        ASSERT_TRUE(sheet.Click(BoxAt(1, column))) << column;
        ExpectSheetHolds(sheet, std::string(controls::NameOf(BoxAt(1, column))));
        if (column < 5) {
            EXPECT_TRUE(sheet.Visible(BoxAt(1, column + 1)));
        }
        if (column > 1) {
            EXPECT_FALSE(sheet.Enabled(BoxAt(1, column - 1)));
        }
    }
    EXPECT_EQ(sheet.Caption(controls::kMagicPoints), "20");
    EXPECT_EQ(sheet.Caption(controls::kBalance), "71");
    for (int column = 5; column >= 1; --column) {
        for (int other = 1; other < column; ++other) {
            EXPECT_FALSE(sheet.Click(BoxAt(1, other))) << "only the last box unchecks";
        }
        ASSERT_TRUE(sheet.Click(BoxAt(1, column))) << column;
        ExpectSheetHolds(sheet, std::string(controls::NameOf(BoxAt(1, column))));
    }
    EXPECT_EQ(sheet.Caption(controls::kMagicPoints), "25");
    EXPECT_EQ(sheet.Caption(controls::kBalance), "76");
    EXPECT_FALSE(sheet.Visible(Box(MagicColour::Bleu, 2)));
}

// The check that spends the last point leaves "0" in red and hides every unchecked box, the
// one that the same click had just shown included; unchecking then reopens the grid in blue.
TEST(MagicGrid, TheLastPointClosesTheGridAndGivingOneBackReopensIt) {
    Sheet sheet;
    sheet.ConfirmRace(controls::RaceOption(Race::Homme));
    for (model::ControlId box :
         {Box(MagicColour::Blanc, 1), Box(MagicColour::Blanc, 2), Box(MagicColour::Bleu, 1),
          Box(MagicColour::Noir, 1), Box(MagicColour::Noir, 2)}) {
        ASSERT_TRUE(sheet.Click(box)) << controls::NameOf(box);
    }
    EXPECT_EQ(sheet.Caption(controls::kMagicPoints), "0");
    EXPECT_EQ(sheet.Model()[controls::kMagicPoints].foreColor, model::kRed);
    EXPECT_FALSE(sheet.Visible(Box(MagicColour::Noir, 3)));
    EXPECT_FALSE(sheet.Visible(Box(MagicColour::Blanc, 3)));
    EXPECT_FALSE(sheet.Visible(Box(MagicColour::Rouge, 1)));
    ExpectSheetHolds(sheet, "the last point");

    ASSERT_TRUE(sheet.Click(Box(MagicColour::Bleu, 1)));
    EXPECT_EQ(sheet.Caption(controls::kMagicPoints), "1");
    EXPECT_EQ(sheet.Model()[controls::kMagicPoints].foreColor, model::kBlue);
    for (model::ControlId offered :
         {Box(MagicColour::Blanc, 3), Box(MagicColour::Bleu, 1), Box(MagicColour::Noir, 3),
          Box(MagicColour::Rouge, 1), Box(MagicColour::Vert, 1)}) {
        EXPECT_TRUE(sheet.Visible(offered)) << controls::NameOf(offered);
    }
    ExpectSheetHolds(sheet, "a point given back");
}

// A Magicien with the demi-points for it fills all 25 boxes: only the fifth column can then
// be unchecked.
TEST(MagicGrid, MagicienFillsTheWholeGrid) {
    Sheet sheet;
    sheet.ConfirmRace(controls::RaceOption(Race::Magicien));
    for (int row = 0; row < 5; ++row) {
        for (int column = 1; column <= 5; ++column) ASSERT_TRUE(sheet.Click(BoxAt(row, column)));
    }
    EXPECT_EQ(sheet.Caption(controls::kMagicPoints), "0");
    EXPECT_EQ(sheet.Caption(controls::kBalance), "51");
    for (int row = 0; row < 5; ++row) {
        for (int column = 1; column <= 5; ++column) {
            EXPECT_TRUE(sheet.Visible(BoxAt(row, column)));
            EXPECT_EQ(sheet.Enabled(BoxAt(row, column)), column == 5);
        }
    }
    ExpectSheetHolds(sheet, "the full grid");
}

// The balance decides with the magic points: a check that empties the balance closes the
// grid although points remain, and any uncheck reopens it.
TEST(MagicGrid, AnEmptyBalanceClosesTheGridAndARisingOneReopensIt) {
    Sheet sheet;
    sheet.ConfirmRace(controls::RaceOption(Race::Magicien));
    sheet.ClickTimes(controls::ControlsOf(Attribute::PointDeVie).plus, 6);  // PointDeVie 2 to 8: 24
    sheet.ClickTimes(controls::ControlsOf(Attribute::Initiative).plus,
                     18);                                                // Initiative 0 to 36: 18
    sheet.ClickTimes(controls::ControlsOf(Attribute::Chance).plus, 24);  // Chance 0 to 48: 24
    sheet.ClickTimes(controls::ControlsOf(Attribute::Force).plus, 5);    // Force 1 to 6: 10
    ASSERT_EQ(sheet.Caption(controls::kBalance), "0");
    sheet.Click(controls::ControlsOf(Attribute::Force).minus);  // sells a point of Force: 2 back
    ASSERT_EQ(sheet.Caption(controls::kBalance), "2");
    sheet.Click(Box(MagicColour::Blanc, 1));
    ExpectSheetHolds(sheet, std::string(controls::NameOf(Box(MagicColour::Blanc, 1))));
    sheet.Click(Box(MagicColour::Blanc, 2));
    EXPECT_EQ(sheet.Caption(controls::kBalance), "0");
    EXPECT_EQ(sheet.Caption(controls::kMagicPoints), "23");
    EXPECT_FALSE(sheet.Visible(Box(MagicColour::Blanc, 3)));
    EXPECT_FALSE(sheet.Visible(Box(MagicColour::Bleu, 1)));
    EXPECT_TRUE(sheet.Visible(Box(MagicColour::Blanc, 2)));
    ExpectSheetHolds(sheet, "the balance emptied");

    sheet.Click(controls::ControlsOf(Attribute::PointDeVie).minus);  // 4 back: the grid opens again
    EXPECT_TRUE(sheet.Visible(Box(MagicColour::Blanc, 3)));
    EXPECT_TRUE(sheet.Visible(Box(MagicColour::Bleu, 1)));
    ExpectSheetHolds(sheet, "the balance refilled");
}

// With no magic point left, a balance that moves leaves the closed grid alone.
TEST(MagicGrid, APositiveBalanceWithoutPointsLeavesTheGridClosed) {
    Sheet sheet;
    sheet.ConfirmRace(controls::RaceOption(Race::Homme));
    for (model::ControlId box :
         {Box(MagicColour::Blanc, 1), Box(MagicColour::Bleu, 1), Box(MagicColour::Noir, 1),
          Box(MagicColour::Rouge, 1), Box(MagicColour::Vert, 1)})
        sheet.Click(box);
    ASSERT_EQ(sheet.Caption(controls::kMagicPoints), "0");
    sheet.Click(controls::ControlsOf(Attribute::Endurance).plus);
    sheet.Click(controls::ControlsOf(Attribute::Endurance).minus);
    for (model::ControlId hidden :
         {Box(MagicColour::Blanc, 2), Box(MagicColour::Bleu, 2), Box(MagicColour::Noir, 2),
          Box(MagicColour::Rouge, 2), Box(MagicColour::Vert, 2)}) {
        EXPECT_FALSE(sheet.Visible(hidden)) << controls::NameOf(hidden);
    }
    ExpectSheetHolds(sheet, "the balance moved");
}

// Seeded random sessions over every accepted race: the grid's rules, the magic points and the
// balance hold after every click.
TEST(MagicGrid, InvariantsHoldThroughRandomSessions) {
    for (model::ControlId race :
         {controls::RaceOption(Race::Magicien), controls::RaceOption(Race::Homme),
          controls::RaceOption(Race::Fee)}) {
        for (std::uint32_t seed = 1; seed <= 5; ++seed) {
            Sheet sheet;
            sheet.ConfirmRace(race);
            EXPECT_EQ(session::RandomSessionBreaks(sheet, seed, 400), "")
                << controls::NameOf(race) << " seed " << seed;
        }
    }
}

}  // namespace
