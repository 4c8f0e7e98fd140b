// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace ui {

// Under an X11 window manager, a title and a border and nothing else: no close, minimise or
// maximise button, no window menu, and none of those functions behind the keyboard either. No
// set of Qt's window flags says this: for a title without buttons Qt asks for moving and
// resizing and says nothing of the decorations, so a window manager that decorates by the hints
// still draws its window menu. The window's Motif hints are written here instead, once its
// native window exists and before it is mapped. Does nothing on another platform.
void KeepOnlyTitleAndBorder(QWidget& window);

}  // namespace ui
