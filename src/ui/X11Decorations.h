// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace ui {

// Under an X11 window manager, a title and a border and nothing else: no close, minimise or
// maximise button, no window menu, and none of those functions behind the keyboard either. Qt's
// window flags say this of the decorations only in part and leave every function allowed, so the
// window's Motif hints are written here, once its native window exists and before it is mapped.
// Does nothing on another platform.
void KeepOnlyTitleAndBorder(QWidget& window);

}  // namespace ui
