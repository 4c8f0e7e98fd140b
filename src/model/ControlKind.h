// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace model {

enum class ControlKind { Form, Frame, Label, CommandButton, OptionButton, CheckBox };

// The events a rule can be bound to: a click of a button, option or box, a label's change,
// and a window's load.
enum class Event { Click, Change, Load };

constexpr std::string_view KindName(ControlKind kind) {
    switch (kind) {
        case ControlKind::Form: return "Form";
        case ControlKind::Frame: return "Frame";
        case ControlKind::Label: return "Label";
        case ControlKind::CommandButton: return "CommandButton";
        case ControlKind::OptionButton: return "OptionButton";
        case ControlKind::CheckBox: return "CheckBox";
    }
    return "";
}

constexpr std::string_view EventName(Event event) {
    switch (event) {
        case Event::Click: return "Click";
        case Event::Change: return "Change";
        case Event::Load: return "Load";
    }
    return "";
}

constexpr bool TakesClicks(ControlKind kind) {
    return kind == ControlKind::CommandButton || kind == ControlKind::OptionButton ||
           kind == ControlKind::CheckBox;
}

}  // namespace model
