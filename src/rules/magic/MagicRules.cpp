// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/magic/MagicRules.h"

#include "forms/SheetControls.h"
#include "rules/magic/MagicGrid.h"

namespace rules::magic {

namespace {

using namespace forms::form2::controls;
using forms::kMagicColumns;
using model::Event;
using model::FormModel;

// One rule for the 25 boxes. A row fills from the left and empties from the right: checking a
// box offers the one to its right and locks the one to its left; unchecking undoes both.
void ToggleBox(FormModel& m, std::size_t index) {
    const MagicColour colour = kMagicColours[index / kMagicColumns];
    const int column = static_cast<int>(index % kMagicColumns) + 1;
    const bool checked = m.Checked(Box(colour, column));
    const bool last = column == kMagicColumns;

    if (!last) m.SetVisible(Box(colour, column + 1), checked);
    if (last) m.SetEnabled(Box(colour, column - 1), !checked);

    // The magic point first, the demi-point last: the balance's handler runs after the magic
    // points' and may close the grid that the other just opened.
    const double spent = checked ? 1 : -1;
    m.SetCaptionValue(kMagicPoints, m.CaptionValue(kMagicPoints) - spent);
    m.SetCaptionValue(kBalance, m.CaptionValue(kBalance) - spent);

    if (column > 1 && !last) m.SetEnabled(Box(colour, column - 1), !checked);
}

// The magic points: blue while some remain and the grid is offered, red at 0 with the grid
// closed.
void MagicPointsChanged(FormModel& m, std::size_t) {
    if (m.CaptionValue(kMagicPoints) == 0) {
        m.SetForeColor(kMagicPoints, model::kRed);
        CloseMagicGrid(m);
    } else {
        OpenMagicGrid(m);
        m.SetForeColor(kMagicPoints, model::kBlue);
    }
}

}  // namespace

void BindMagicRules(FormModel& form2) {
    for (std::size_t i = 0; i < kMagicGridBoxes.size(); ++i) {
        form2.Bind(kMagicGridBoxes[i], Event::Click, ToggleBox, i);
    }
    form2.Bind(kMagicPoints, Event::Change, MagicPointsChanged);
}

}  // namespace rules::magic
