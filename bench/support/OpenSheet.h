#pragma once

#include <string_view>

#include "model/FormModel.h"
#include "model/Platform.h"
#include "rules/shell/Program.h"

namespace bench {

// A front end that shows nothing, so that a benchmark times the model alone.
class QuietHost final : public rules::shell::Host {
public:
    void WindowShown(model::FormModel&) override {}
    void WindowUnloaded(model::FormModel&) override {}
    void ShowMessage(std::string_view, std::string_view) override {}
    void ProgramEnded() override {}
};

// A platform that does nothing, for a window model built outside the program's shell.
class QuietPlatform final : public model::Platform {
public:
    void ShowWindow(model::WindowId) override {}
    void UnloadWindow(model::WindowId) override {}
    void ShowMessage(std::string_view, std::string_view) override {}
    void EndProgram() override {}
};

// The hero sheet opened as the player opens it: the start-up dialog, then its "OK".
class OpenSheet {
public:
    OpenSheet();
    OpenSheet(const OpenSheet&) = delete;
    OpenSheet& operator=(const OpenSheet&) = delete;

    model::FormModel& Model() { return *program_.Window(model::WindowId::Form2); }
    // A user click by the delivery rule; returns whether the sheet took it.
    bool Click(model::ControlId id) { return program_.Click(id); }

private:
    QuietHost host_;
    rules::shell::Program program_{host_};
};

}  // namespace bench
