// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <stdexcept>

#include "forms/Form2.h"
#include "forms/SheetControls.h"
#include "rules/magic/MagicGrid.h"
#include "session/Sheet.h"

namespace {

namespace controls = forms::form2::controls;
using forms::Attribute;
using rules::magic::Box;
using rules::magic::MagicColour;

// A record taken of one sheet and restored into another brings back every written field and
// runs no handler: the balance's copy keeps its own text.
TEST(RestoreRecord, CopiesTheWrittenFieldsAndRunsNothing) {
    session::Sheet spent;
    spent.Click(controls::kConfirmRace);
    spent.Click(controls::ControlsOf(Attribute::Endurance).plus);
    spent.Click(Box(MagicColour::Blanc, 1));
    session::Sheet fresh;
    fresh.Model().TakeChanged();
    for (model::ControlId id :
         {controls::kBalance, controls::ControlsOf(Attribute::Endurance).minus,
          Box(MagicColour::Blanc, 1), Box(MagicColour::Blanc, 2), controls::kSheetFrame}) {
        fresh.Model().RestoreRecord(id, spent.Model()[id]);
    }
    const model::FormModel& m = fresh.Model();
    EXPECT_EQ(m.Caption(controls::kBalance), "78");
    EXPECT_EQ(m.Caption(controls::kDemiPointsAvailable), "80");  // no Change handler ran
    EXPECT_TRUE(m.Enabled(controls::ControlsOf(Attribute::Endurance).minus));
    EXPECT_TRUE(m.Checked(Box(MagicColour::Blanc, 1)));
    EXPECT_TRUE(m.Visible(Box(MagicColour::Blanc, 2)));
    EXPECT_TRUE(m.Visible(controls::kSheetFrame));
    EXPECT_EQ(fresh.Model().TakeChanged().size(), 5u);
}

// Restoring the record a control already holds changes nothing, not even the redraw list.
TEST(RestoreRecord, AnEqualRecordMarksNothing) {
    session::Sheet s;
    s.Model().TakeChanged();
    s.Model().RestoreRecord(controls::kBalance, s.Model()[controls::kBalance]);
    EXPECT_TRUE(s.Model().TakeChanged().empty());
}

// The record of one control cannot be put into another.
TEST(RestoreRecord, RefusesTheRecordOfAnotherControl) {
    session::Sheet s;
    EXPECT_THROW(
        s.Model().RestoreRecord(controls::kBalance, s.Model()[controls::kDemiPointsAvailable]),
        std::invalid_argument);
}

}  // namespace
