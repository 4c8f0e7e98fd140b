// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace ui {

// Every window of the program that is not a window of records (the sheet and the start-up
// dialog place themselves) opens within the screen's available area: no larger than it, and
// moved onto it, so that on a small screen or at a large scale its buttons can be reached.
// Called once, before any window.
void InstallScreenKeeper();

// The same for one window, now: shrunk to the available area, as far as its minimum allows,
// and, if `move`, moved onto it.
void KeepWithinScreen(QWidget& window, bool move);

}  // namespace ui
