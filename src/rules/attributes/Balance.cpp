// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/attributes/Balance.h"

#include "forms/SheetControls.h"
#include "rules/attributes/AttributeRow.h"
#include "rules/attributes/RowLimits.h"
#include "rules/magic/MagicGrid.h"

namespace rules::attributes {

using namespace forms::form2::controls;

void BalanceChanged(model::FormModel& m, std::size_t) {
    const double balance = m.CaptionValue(kBalance);

    // The copy first: the panel's "Valider" follows the demi-points available at once.
    m.SetCaptionValue(kDemiPointsAvailable, balance);

    for (const AttributeRow& row : kAttributeRows) m.SetEnabled(row.plus, Affords(balance, row));

    // With no magic point left the grid is already closed, and a balance that merely moves
    // leaves it so; an empty balance closes it; otherwise it is offered again.
    const double magicPoints = m.CaptionValue(kMagicPoints);
    if (balance > 0 && magicPoints == 0) {
        // unchanged
    } else if (balance == 0) {
        magic::CloseMagicGrid(m);
    } else {
        magic::OpenMagicGrid(m);
    }

    // Only disables: a value that has landed on its maximum keeps its plus button off.
    for (const AttributeRow& row : kAttributeRows) {
        if (AtMaximum(m, row)) m.SetEnabled(row.plus, false);
    }
}

}  // namespace rules::attributes
