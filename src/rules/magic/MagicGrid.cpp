// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/magic/MagicGrid.h"

namespace rules::magic {

using forms::kMagicColumns;

// Derives which boxes show from the checked ones alone, either offering the next step in each row
// or withdrawing what is unchecked.
void OpenMagicGrid(model::FormModel& m) {
    for (MagicColour colour : kMagicColours) m.SetVisible(Box(colour, 1), true);
    for (MagicColour colour : kMagicColours) {
        // Stops one short: the last column has no box after it.
        for (int column = 1; column < kMagicColumns; ++column) {
            if (m.Checked(Box(colour, column))) m.SetVisible(Box(colour, column + 1), true);
        }
    }
}

void CloseMagicGrid(model::FormModel& m) {
    for (model::ControlId box : forms::form2::controls::kMagicGridBoxes) {
        if (!m.Checked(box)) m.SetVisible(box, false);
    }
}

}  // namespace rules::magic
