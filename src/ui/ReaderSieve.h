// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace ui {

// Which of Qt's accessibility events reach a screen reader. Qt sends every change it sees,
// and a reader says much of it: the focus of the window under a menu, met again as a menu
// gives way to its neighbour, would be read between the two menus; a control's name given
// again unchanged, or the changes of a control that is not shown, are noise. Called once,
// before any window.
void InstallReaderSieve();

}  // namespace ui
