// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/shell/ShellRules.h"

#include "forms/Form2.h"
#include "forms/SheetControls.h"
#include "forms/StartupControls.h"

namespace rules::shell {

namespace {

using model::Event;
using model::FormModel;
using model::WindowId;

namespace dialog = forms::form1::controls;
namespace sheet = forms::form2::controls;

// "OK": the sheet is loaded and shown before the dialog goes.
void OpenHeroSheet(FormModel& m, std::size_t) {
    if (m.Selected(dialog::kCustomHero)) m.Host().ShowWindow(WindowId::Form2);
    // This unloads the window whose handler is running. The model behind m lives on in Program
    // until the click has been delivered.
    m.Host().UnloadWindow(WindowId::Form1);
}

// Serves the quit buttons of both windows, since it reaches the program through the model's host
// and touches no control.
void EndProgram(FormModel& m, std::size_t) { m.Host().EndProgram(); }

// Runs during Load, before the host is told of the window, so the sheet is first shown with this
// rectangle.
void PlaceSheet(FormModel& m, std::size_t) { m.SetWindowRect(forms::form2::kLoadedRect); }

void EnableRaceFrame(FormModel& m, std::size_t) { m.SetEnabled(sheet::kRaceFrame, true); }

// Changes visibility alone; confirming a race also sets the magic points and disables the race
// frame.
void ShowSheetFrame(FormModel& m, std::size_t) { m.SetVisible(sheet::kSheetFrame, true); }

void ShowLimitLabels(FormModel& m, std::size_t) {
    for (const sheet::LimitLabels& limits : sheet::kLimitLabels) {
        m.SetVisible(limits.minimum, true);
        m.SetVisible(limits.maximum, true);
    }
}

}  // namespace

void BindForm1(FormModel& form1) {
    form1.Bind(dialog::kOpenSheet, Event::Click, OpenHeroSheet);
    form1.Bind(dialog::kQuit, Event::Click, EndProgram);
}

// Must run before the model's Load, which would otherwise find no PlaceSheet to call.
void BindForm2Shell(FormModel& form2) {
    form2.BindLoad(PlaceSheet);
    form2.Bind(sheet::kQuit, Event::Click, EndProgram);
    form2.Bind(sheet::kEnableRaceFrame, Event::Click, EnableRaceFrame);
    form2.Bind(sheet::kShowSheetFrame, Event::Click, ShowSheetFrame);
    form2.Bind(sheet::kShowLimits, Event::Click, ShowLimitLabels);
}

}  // namespace rules::shell
