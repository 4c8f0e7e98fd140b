// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "model/ControlKind.h"
#include "model/Geometry.h"

// Both windows as the player must find them when they open, written out a second time, row by
// row, from the window descriptions: a typo in the program's own tables shows up as a mismatch.
namespace expected_forms {

struct Control {
    std::string_view name;
    model::ControlKind kind = model::ControlKind::Label;
    std::string_view container;  // empty on the window itself
    std::string_view caption;
    model::Rect rect;
    model::Font font;  // empty family: the window's default font
    std::optional<model::Colour> foreColor;
    std::optional<model::Colour> backColor;
    bool enabled = true;
    bool visible = true;
    int value = 0;  // option: 1 when selected; check box: 0 or 1
};

struct Window {
    std::string_view name;
    std::string_view caption;
    model::Rect rect;  // as it stands once the window is shown
};

Window Form1Window();
const std::vector<Control>& Form1Controls();

Window Form2Window();
const std::vector<Control>& Form2Controls();

}  // namespace expected_forms
