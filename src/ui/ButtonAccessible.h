// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace ui {

// How a screen reader meets the program's buttons, options and boxes. The race options are
// not auto-exclusive for Qt, because the model keeps their group exclusive, and Qt's own
// interface would present them as check boxes: they are option buttons here, whose press goes
// through the click like the mouse's. Every control reads its description from the window's
// help (ui/SpokenText.h) rather than from Qt's, so that only the window decides when a
// description is told. Called once, before any window.
void InstallButtonAccessibility();

}  // namespace ui
