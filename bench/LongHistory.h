// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace bench {

// The windows with a hero of 200,000 actions: a click, an undo, a redo, the first undo after
// opening, a save and an opening, each beside what the disk alone takes ("windows/..."). Needs
// a QApplication.
void RegisterLongHistory();

}  // namespace bench
