// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

namespace ui {

// The program's icon, a shield bearing a die, drawn from the SVG of the desktop entry that is
// built into the program, at the sizes that title bars and task bars ask for.
QIcon ProgramIcon();

}  // namespace ui
