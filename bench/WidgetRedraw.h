// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace bench {

// One user action delivered through the Qt windows and drawn again, off screen: "redraw/...".
// Needs a QApplication.
void RegisterWidgetRedraw();

}  // namespace bench
