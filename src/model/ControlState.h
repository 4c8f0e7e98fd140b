// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/ControlDef.h"

namespace model {

inline constexpr std::uint16_t kNoContainer = 0xFFFF;

// The record of one control: its fixed definition and the fields that rules read and write.
struct ControlState {
    const ControlDef* def = nullptr;
    std::uint16_t container = kNoContainer;  // index of the holding frame, if any
    std::string caption;
    bool enabled = true;
    bool visible = true;
    int value = 0;
    std::optional<Colour> foreColor;

    std::string_view Name() const { return def->name; }
    ControlKind Kind() const { return def->kind; }
    bool HasContainer() const { return container != kNoContainer; }
};

// Whether two records of one control hold the same in every field that rules write; the
// definition and the container are the control's own and never change.
inline bool SameFields(const ControlState& a, const ControlState& b) {
    return a.caption == b.caption && a.enabled == b.enabled && a.visible == b.visible &&
           a.value == b.value && a.foreColor == b.foreColor;
}

// The window's own record. Its rectangle is the client area until a rule sets the outer one.
struct WindowState {
    const WindowDef* def = nullptr;
    Rect rect;
    bool rectIsOuter = false;
    bool visible = false;

    std::string_view Name() const { return def->name; }
    std::string_view Caption() const { return def->caption; }
};

}  // namespace model
