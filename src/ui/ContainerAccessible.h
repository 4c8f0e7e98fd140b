// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace ui {

// How a screen reader meets the windows and their frames: a window as a dialog (the start-up
// dialog) or a frame (the sheet), a frame of controls as a group named by its caption, which
// can hold the focus; and in either, only the controls that are shown and not read as part of
// another's text. Called once, before any window.
void InstallContainerAccessibility();

}  // namespace ui
