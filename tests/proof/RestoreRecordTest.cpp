// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <stdexcept>

#include "forms/Form2.h"
#include "session/Sheet.h"

namespace {

using forms::form2::Id;

// A record taken of one sheet and restored into another brings back every written field and
// runs no handler: the balance's copy keeps its own text.
TEST(RestoreRecord, CopiesTheWrittenFieldsAndRunsNothing) {
    session::Sheet spent;
    spent.Click("Command1");
    spent.Click("Command7");
    spent.Click("Check1");
    session::Sheet fresh;
    fresh.Model().TakeChanged();
    for (const char* name : {"Label12", "Command6", "Check1", "Check2", "Frame2"}) {
        const model::ControlId id = fresh.Id(name);
        fresh.Model().RestoreRecord(id, spent.Model()[id]);
    }
    const model::FormModel& m = fresh.Model();
    EXPECT_EQ(m.Caption(Id("Label12")), "78");
    EXPECT_EQ(m.Caption(Id("Label55")), "80");  // no Change handler ran
    EXPECT_TRUE(m.Enabled(Id("Command6")));
    EXPECT_TRUE(m.Checked(Id("Check1")));
    EXPECT_TRUE(m.Visible(Id("Check2")));
    EXPECT_TRUE(m.Visible(Id("Frame2")));
    EXPECT_EQ(fresh.Model().TakeChanged().size(), 5u);
}

// Restoring the record a control already holds changes nothing, not even the redraw list.
TEST(RestoreRecord, AnEqualRecordMarksNothing) {
    session::Sheet s;
    s.Model().TakeChanged();
    s.Model().RestoreRecord(Id("Label12"), s.Model()[Id("Label12")]);
    EXPECT_TRUE(s.Model().TakeChanged().empty());
}

// The record of one control cannot be put into another.
TEST(RestoreRecord, RefusesTheRecordOfAnotherControl) {
    session::Sheet s;
    EXPECT_THROW(s.Model().RestoreRecord(Id("Label12"), s.Model()[Id("Label55")]),
                 std::invalid_argument);
}

}  // namespace
