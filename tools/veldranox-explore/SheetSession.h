#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/FormModel.h"
#include "rules/shell/Program.h"

namespace explore {

// The program with the hero sheet open, as the player opens it (the start-up dialog's "OK"),
// behind a front end that answers every message box at once and draws nothing.
class SheetSession final : public rules::shell::Host {
public:
    SheetSession();

    model::FormModel& Sheet() { return *program_.Window(model::WindowId::Form2); }
    model::ControlId Id(std::string_view name);
    // A user click by the delivery rule; returns whether it was taken.
    bool Click(model::ControlId id) { return program_.Click(id); }
    bool Click(std::string_view name) { return Click(Id(name)); }

    // rules::shell::Host
    void WindowShown(model::FormModel&) override {}
    void WindowUnloaded(model::FormModel&) override {}
    void ShowMessage(std::string_view, std::string_view) override {}
    void ProgramEnded() override {}

private:
    rules::shell::Program program_{*this};
};

// Every control of the sheet that a user can click, "QUITTER" aside: it ends the program.
std::vector<model::ControlId> PlayerControls(const model::FormModel& sheet);

// A path of clicks on the sheet as a script that veldranox-script replays: the start-up
// dialog's "OK" first, then one click a line, then the state.
std::string ReplayScript(const std::vector<std::string>& clicks, const std::string& comment);

}  // namespace explore
