#include "rules/shell/ShellRules.h"

#include "forms/Form1.h"
#include "forms/Form2.h"

namespace rules::shell {

namespace {

using model::Event;
using model::FormModel;
using model::WindowId;

namespace f1 = forms::form1;
namespace f2 = forms::form2;

// "OK": the sheet is loaded and shown before the dialog goes.
void OpenHeroSheet(FormModel& m, std::size_t) {
    if (m.Selected(f1::Id("Option3"))) m.Host().ShowWindow(WindowId::Form2);
    m.Host().UnloadWindow(WindowId::Form1);
}

void EndProgram(FormModel& m, std::size_t) { m.Host().EndProgram(); }

void PlaceSheet(FormModel& m, std::size_t) { m.SetWindowRect(f2::kLoadedRect); }

void EnableRaceFrame(FormModel& m, std::size_t) { m.SetEnabled(f2::Id("Frame1"), true); }

void ShowSheetFrame(FormModel& m, std::size_t) { m.SetVisible(f2::Id("Frame2"), true); }

void ShowLimitLabels(FormModel& m, std::size_t) {
    static constexpr model::ControlId kLimits[] = {
        f2::Id("Label18"), f2::Id("Label19"), f2::Id("Label20"), f2::Id("Label21"),
        f2::Id("Label22"), f2::Id("Label23"), f2::Id("Label24"), f2::Id("Label25"),
        f2::Id("Label26"), f2::Id("Label27"), f2::Id("Label28"), f2::Id("Label29"),
        f2::Id("Label30"), f2::Id("Label31")};
    for (model::ControlId id : kLimits) m.SetVisible(id, true);
}

}  // namespace

void BindForm1(FormModel& form1) {
    form1.Bind(f1::Id("Command1"), Event::Click, OpenHeroSheet);
    form1.Bind(f1::Id("Command2"), Event::Click, EndProgram);
}

void BindForm2Shell(FormModel& form2) {
    form2.BindLoad(PlaceSheet);
    form2.Bind(f2::Id("Command15"), Event::Click, EndProgram);
    form2.Bind(f2::Id("Command14"), Event::Click, EnableRaceFrame);
    form2.Bind(f2::Id("Command26"), Event::Click, ShowSheetFrame);
    form2.Bind(f2::Id("Command28"), Event::Click, ShowLimitLabels);
}

}  // namespace rules::shell
