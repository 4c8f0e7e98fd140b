// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace ui {

// The race options are not auto-exclusive for Qt, because the model keeps their group
// exclusive; Qt's accessibility would therefore present them as check boxes. This makes a
// screen reader meet them as what they are, option buttons, whose press goes through the click
// like the mouse's. Called once, before any window.
void InstallOptionAccessibility();

}  // namespace ui
