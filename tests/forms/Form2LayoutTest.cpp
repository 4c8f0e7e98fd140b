// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/Form1.h"
#include "forms/Form2.h"
#include "forms/MatchControl.h"
#include "session/Sheet.h"

namespace {

using session::Sheet;

// Right after it opens, every control of the sheet has the kind, frame, caption, flags, value,
// colours, rectangle and font of the window description.
TEST(Form2Layout, EveryControlStartsAsDescribed) {
    Sheet sheet;
    expected_forms::ExpectWindowMatches(sheet.Model(), expected_forms::Form2Controls());
}

// The window: caption "Form2", a 9990 x 10380 client area, blue foreground, a normal window
// with a close button; its Load handler places it at (2500, 120), 10050 x 10740 outer.
TEST(Form2Layout, WindowIsPlacedByItsLoadHandler) {
    Sheet sheet;
    const model::WindowState& w = sheet.Model().Window();
    const expected_forms::Window want = expected_forms::Form2Window();
    EXPECT_EQ(w.Name(), want.name);
    EXPECT_EQ(w.Caption(), want.caption);
    EXPECT_EQ(w.rect, want.rect);
    EXPECT_TRUE(w.rectIsOuter);
    EXPECT_TRUE(w.visible);
    EXPECT_EQ(w.def->client.width, 9990);
    EXPECT_EQ(w.def->client.height, 10380);
    EXPECT_EQ(w.def->foreColor, (model::Colour{0, 0, 255}));
    EXPECT_FALSE(w.def->fixedDialog);
}

struct Gate {
    const char* name;
    bool takesClick;
};

class Form2StartGate : public ::testing::TestWithParam<Gate> {};

// At start only the RACE frame and "QUITTER" take clicks: the sheet and the panel are hidden,
// the magic grid disabled, the minus buttons disabled, the helper buttons invisible.
TEST_P(Form2StartGate, ClickableAtStartOnlyWhereThePlayerMayAct) {
    Sheet sheet;
    EXPECT_EQ(sheet.Model().AcceptsClick(sheet.Id(GetParam().name)), GetParam().takesClick);
}

INSTANTIATE_TEST_SUITE_P(Start, Form2StartGate,
                         ::testing::Values(Gate{"Option1", true}, Gate{"Option8", true},
                                           Gate{"Command1", true}, Gate{"Command15", true},
                                           Gate{"Command3", false}, Gate{"Command2", false},
                                           Gate{"Command13", false}, Gate{"Check1", false},
                                           Gate{"Check2", false}, Gate{"Command17", false},
                                           Gate{"Command23", false}, Gate{"Command14", false},
                                           Gate{"Command26", false}, Gate{"Command28", false},
                                           Gate{"Command16", false}, Gate{"Command24", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Opening the sheet runs the dialog's "OK" and the sheet's Load, and no other handler: no race
// handler runs for the preselected Homme.
TEST(Form2Life, OpeningRunsOnlyOkAndLoad) {
    session::RecordingHost host;
    rules::shell::Program program(host);
    program.SetObserver(&host);
    program.Start();
    program.Click(forms::form1::Id("Command1"));
    EXPECT_EQ(host.handlers, (std::vector<std::string>{"Command1.Click", "Form2.Load"}));
}

// "QUITTER" ends the program from the sheet, also with the attack panel open and the sheet
// disabled, because it belongs to no frame.
TEST(Form2Life, QuitterEndsTheProgramWhateverTheFrames) {
    for (bool panelOpen : {false, true}) {
        SCOPED_TRACE(panelOpen ? "panel open" : "panel closed");
        Sheet sheet;
        if (panelOpen) {
            sheet.Model().SetVisible(sheet.Id("Frame6"), true);
            sheet.Model().SetEnabled(sheet.Id("Frame2"), false);
            sheet.Model().SetEnabled(sheet.Id("Frame1"), false);
        }
        sheet.host.events.clear();
        EXPECT_TRUE(sheet.Click("Command15"));
        EXPECT_EQ(sheet.host.events, (std::vector<std::string>{"end"}));
        EXPECT_EQ(sheet.TakeHandlers(), (std::vector<std::string>{"Command15.Click"}));
        EXPECT_TRUE(sheet.program.Ended());
        EXPECT_EQ(sheet.program.Front(), nullptr);
        EXPECT_FALSE(sheet.program.Click(forms::form2::Id("Option1")));
    }
}

// Closing the sheet by its title bar ends the program and runs no handler of the sheet.
TEST(Form2Life, ClosingTheSheetEndsTheProgramWithoutAHandler) {
    Sheet sheet;
    sheet.host.events.clear();
    EXPECT_TRUE(sheet.program.CloseFront());
    EXPECT_EQ(sheet.host.events, (std::vector<std::string>{"end"}));
    EXPECT_TRUE(sheet.TakeHandlers().empty());
    EXPECT_FALSE(sheet.program.CloseFront());
}

// The three helper buttons no rule shows: made visible, each sets its one state.
TEST(Form2Life, HiddenHelperButtonsEachSetTheirOneState) {
    {
        Sheet sheet;
        sheet.Model().SetEnabled(sheet.Id("Frame1"), false);
        sheet.Model().SetVisible(sheet.Id("Command14"), true);
        EXPECT_TRUE(sheet.Click("Command14"));
        EXPECT_TRUE(sheet.Enabled("Frame1"));
    }
    {
        Sheet sheet;
        sheet.Model().SetVisible(sheet.Id("Command26"), true);
        EXPECT_TRUE(sheet.Click("Command26"));
        EXPECT_TRUE(sheet.Visible("Frame2"));
    }
    {
        Sheet sheet;
        sheet.Model().SetVisible(sheet.Id("Command28"), true);
        sheet.Model().TakeChanged();
        EXPECT_TRUE(sheet.Click("Command28"));
        std::vector<std::string_view> shown;
        for (model::ControlId id : sheet.Model().TakeChanged()) {
            shown.push_back(sheet.Model()[id].Name());
            EXPECT_TRUE(sheet.Model().Visible(id));
        }
        EXPECT_EQ(shown, (std::vector<std::string_view>{"Label18", "Label19", "Label20", "Label21",
                                                        "Label22", "Label23", "Label24", "Label25",
                                                        "Label26", "Label27", "Label28", "Label29",
                                                        "Label30", "Label31"}));
    }
}

}  // namespace
