// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "model/ControlKind.h"
#include "model/Geometry.h"

namespace model {

// The index of a control within its window; the forms resolve names to ids at compile time.
struct ControlId {
    std::uint16_t index = 0;

    friend constexpr bool operator==(ControlId, ControlId) = default;
};

// One control of a window as the window's table defines it: what it is, where it sits, how it
// looks, and the state it starts in. The store copies the state fields and keeps the rest by
// reference, so a widget can be drawn from the record alone.
struct ControlDef {
    std::string_view name;
    ControlKind kind = ControlKind::Label;
    std::string_view container;  // the frame's name; empty on the window itself
    std::string_view caption;
    Rect rect;
    Font font;  // empty family: the window's default font
    std::optional<Colour> foreColor;
    std::optional<Colour> backColor;
    bool enabled = true;
    bool visible = true;
    int value = 0;  // option: 0 or 1 for false or true; check box: 0 or 1
};

struct WindowDef {
    std::string_view name;
    std::string_view caption;
    Rect client;  // the client area: where its top-left corner sits on the screen, and its size
    Font defaultFont;
    std::optional<Colour> foreColor;
    bool fixedDialog = false;  // no resize border, no control box, no task-bar entry
};

struct FormDef {
    WindowDef window;
    std::span<const ControlDef> controls;
};

// Resolves a control's name within a table; meant for consteval wrappers, so that a name
// that the table lacks fails the build instead of a lookup at run time.
constexpr ControlId FindControlIn(std::span<const ControlDef> controls, std::string_view name) {
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (controls[i].name == name) return ControlId{static_cast<std::uint16_t>(i)};
    }
    throw "no control of that name in the window";
}

}  // namespace model
