// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/Form1.h"
#include "forms/MatchControl.h"
#include "rules/shell/Program.h"
#include "session/Sheet.h"

namespace {

using model::WindowId;
using rules::shell::Program;
namespace f1 = forms::form1;

// Also notes, when the sheet is shown, whether it was already placed and the dialog still there.
class WatchingHost final : public rules::shell::Host {
public:
    void WindowShown(model::FormModel& window) override {
        events.push_back("show " + std::string(window.Window().Name()));
        if (window.Window().Name() == "Form2") {
            sheetPlacedWhenShown = window.Window().rectIsOuter;
            dialogAliveWhenSheetShown = program->Window(WindowId::Form1) != nullptr;
        }
    }
    void WindowUnloaded(model::FormModel& window) override {
        events.push_back("unload " + std::string(window.Window().Name()));
    }
    void ShowMessage(std::string_view, std::string_view) override { events.push_back("message"); }
    void ProgramEnded() override { events.push_back("end"); }

    Program* program = nullptr;
    std::vector<std::string> events;
    bool sheetPlacedWhenShown = false;
    bool dialogAliveWhenSheetShown = false;
};

class Form1 : public ::testing::Test {
protected:
    Form1() {
        host.program = &program;
        program.Start();
    }

    model::FormModel& Dialog() { return *program.Window(WindowId::Form1); }

    WatchingHost host;
    Program program{host};
};

// The dialog starts as described: every control, and the fixed window "VELDRANOX".
TEST_F(Form1, StartsAsDescribed) {
    expected_forms::ExpectWindowMatches(Dialog(), expected_forms::Form1Controls());
    const model::WindowState& w = Dialog().Window();
    const expected_forms::Window want = expected_forms::Form1Window();
    EXPECT_EQ(w.Name(), want.name);
    EXPECT_EQ(w.Caption(), want.caption);
    EXPECT_EQ(w.rect, want.rect);
    EXPECT_TRUE(w.def->fixedDialog);
    EXPECT_EQ(host.events, (std::vector<std::string>{"show Form1"}));
    EXPECT_EQ(program.Front(), &Dialog());
}

// Clicking either disabled option changes nothing: Option3 stays selected and "OK" still opens
// the sheet.
TEST_F(Form1, DisabledOptionsChangeNothingAndOkStillOpensTheSheet) {
    EXPECT_FALSE(program.Click(f1::Id("Option1")));
    EXPECT_FALSE(program.Click(f1::Id("Option2")));
    EXPECT_TRUE(program.Click(f1::Id("Option3")));
    EXPECT_EQ(Dialog().Value(f1::Id("Option1")), 0);
    EXPECT_EQ(Dialog().Value(f1::Id("Option2")), 0);
    EXPECT_EQ(Dialog().Value(f1::Id("Option3")), 1);
    EXPECT_TRUE(program.Click(f1::Id("Command1")));
    EXPECT_NE(program.Window(WindowId::Form2), nullptr);
}

// "OK" loads the sheet, shows it placed, and only then unloads the dialog and its model.
TEST_F(Form1, OkShowsTheLoadedSheetBeforeUnloadingTheDialog) {
    EXPECT_TRUE(program.Click(f1::Id("Command1")));
    EXPECT_EQ(host.events, (std::vector<std::string>{"show Form1", "show Form2", "unload Form1"}));
    EXPECT_TRUE(host.sheetPlacedWhenShown);
    EXPECT_TRUE(host.dialogAliveWhenSheetShown);
    EXPECT_EQ(program.Window(WindowId::Form1), nullptr);
    EXPECT_EQ(program.Front(), program.Window(WindowId::Form2));
    EXPECT_FALSE(program.Ended());
}

// "QUITTER" ends the program at once, without the sheet ever being created.
TEST_F(Form1, QuitterEndsWithoutTheSheet) {
    EXPECT_TRUE(program.Click(f1::Id("Command2")));
    EXPECT_EQ(host.events, (std::vector<std::string>{"show Form1", "end"}));
    EXPECT_TRUE(program.Ended());
    EXPECT_EQ(program.Window(WindowId::Form2), nullptr);
    EXPECT_EQ(program.Front(), nullptr);
    EXPECT_FALSE(program.Click(f1::Id("Command1")));
    EXPECT_EQ(host.events.size(), 2u);
}

// The dialog has no close button: closing it is refused and changes nothing.
TEST_F(Form1, DialogCannotBeClosed) {
    EXPECT_FALSE(program.CloseFront());
    EXPECT_FALSE(program.Ended());
    EXPECT_EQ(host.events, (std::vector<std::string>{"show Form1"}));
}

// Starting twice shows the dialog once.
TEST_F(Form1, StartingAgainDoesNothing) {
    program.Start();
    EXPECT_EQ(host.events, (std::vector<std::string>{"show Form1"}));
}

}  // namespace
