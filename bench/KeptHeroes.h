// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace bench {

// The kept heroes at 10,000: the "Héros" menu's first and later openings, the roster's
// opening, filter and sort, and the reading of the folder on its thread ("heroes/..."). Needs
// a QApplication.
void RegisterKeptHeroes();

}  // namespace bench
