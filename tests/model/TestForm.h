// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "model/ControlDef.h"
#include "model/FormModel.h"
#include "model/Platform.h"

// A small window made for the store's tests: two frames with a button, a box and options each,
// options in a second group, a button on the window, and labels that chain.
namespace model_test {

using model::ControlDef;
using model::ControlId;
using model::ControlKind;

inline constexpr auto kControls = std::to_array<ControlDef>({
    {.name = "Frame1", .kind = ControlKind::Frame, .caption = "Un"},
    {.name = "Button1", .kind = ControlKind::CommandButton, .container = "Frame1", .caption = "B"},
    {.name = "Box1", .kind = ControlKind::CheckBox, .container = "Frame1"},
    {.name = "OptionA", .kind = ControlKind::OptionButton, .container = "Frame1", .value = 1},
    {.name = "OptionB", .kind = ControlKind::OptionButton, .container = "Frame1"},
    {.name = "OptionC", .kind = ControlKind::OptionButton, .container = "Frame1", .enabled = false},
    {.name = "Frame2", .kind = ControlKind::Frame, .caption = "Deux"},
    {.name = "OptionX", .kind = ControlKind::OptionButton, .container = "Frame2", .value = 1},
    {.name = "OptionY", .kind = ControlKind::OptionButton, .container = "Frame2"},
    {.name = "Button2", .kind = ControlKind::CommandButton, .caption = "W"},
    {.name = "Minimum",
     .kind = ControlKind::Label,
     .container = "Frame2",
     .caption = "0",
     .visible = false},
    {.name = "Value", .kind = ControlKind::Label, .container = "Frame2", .caption = "0"},
    {.name = "Seven", .kind = ControlKind::Label, .caption = "7"},
});

inline const model::FormDef kForm{{.name = "Test", .caption = "Test"}, kControls};

constexpr ControlId Id(std::string_view name) { return model::FindControlIn(kControls, name); }

// Records what the rules asked of the platform.
class RecordingPlatform final : public model::Platform {
public:
    void ShowWindow(model::WindowId) override { calls.push_back("show"); }
    void UnloadWindow(model::WindowId) override { calls.push_back("unload"); }
    void ShowMessage(std::string_view title, std::string_view) override {
        calls.push_back("message " + std::string(title));
    }
    void EndProgram() override { calls.push_back("end"); }

    std::vector<std::string> calls;
};

// Records each handler start as "Control.Event".
class RecordingObserver final : public model::HandlerObserver {
public:
    void HandlerStarted(std::string_view control, model::Event event) override {
        starts.push_back(std::string(control) + "." + std::string(model::EventName(event)));
    }

    std::vector<std::string> starts;
};

}  // namespace model_test
