// SPDX-License-Identifier: GPL-3.0-or-later
#include "StateJson.h"

#include <cstdio>
#include <string>

namespace script {

namespace {

// Each channel becomes two upper-case hex digits: red 255, green 128, blue 0 gives "#FF8000".
std::string HexColour(model::Colour c) {
    // Exactly room for '#', six digits and the closing null.
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", c.red, c.green, c.blue);
    return text;
}

}  // namespace

Json ControlJson(const model::FormModel& window, const model::ControlState& control) {
    Json j;
    j["kind"] = std::string(model::KindName(control.Kind()));
    // `container` indexes this same window's controls, so `control` must come from `window`; it is
    // read only once HasContainer() holds.
    const model::ControlState* frame =
        control.HasContainer() ? &window.Controls()[control.container] : nullptr;
    j["container"] = frame ? Json(std::string(frame->Name())) : Json(nullptr);
    j["Caption"] = control.caption;
    // Copied without regard to the frame: a visible control in a hidden frame still shows true.
    j["Enabled"] = control.enabled;
    j["Visible"] = control.visible;
    switch (control.Kind()) {
        // Reduced to true or false here, while a CheckBox keeps its stored value.
        case model::ControlKind::OptionButton: j["Value"] = control.value != 0; break;
        case model::ControlKind::CheckBox: j["Value"] = control.value; break;
        case model::ControlKind::Label:
            // A label with no colour set keeps the key, as null.
            j["ForeColor"] = control.foreColor ? Json(HexColour(*control.foreColor))
                                               : Json(nullptr);
            break;
        default: break;
    }
    return j;
}

Json WindowJson(const model::FormModel& window) {
    const model::WindowState& w = window.Window();
    return Json{{"Caption", std::string(w.Caption())},
                {"Left", w.rect.left},
                {"Top", w.rect.top},
                {"Width", w.rect.width},
                {"Height", w.rect.height}};
}

Json StateJson(const model::FormModel& window) {
    // Starts as an object so that a window without controls gives {} and not null.
    Json controls = Json::object();
    for (const model::ControlState& c : window.Controls()) {
        // Keys keep the order of Controls(); a repeated name would overwrite the earlier entry.
        controls[std::string(c.Name())] = ControlJson(window, c);
    }
    return Json{{"window", std::string(window.Window().Name())},
                {"form", WindowJson(window)},
                {"controls", std::move(controls)}};
}

}  // namespace script
