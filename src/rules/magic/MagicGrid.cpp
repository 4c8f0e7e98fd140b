#include "rules/magic/MagicGrid.h"

namespace rules::magic {

using forms::kMagicColumns;
using forms::kMagicRows;

void OpenMagicGrid(model::FormModel& m) {
    for (int row = 0; row < kMagicRows; ++row) m.SetVisible(Box(row, 1), true);
    for (int row = 0; row < kMagicRows; ++row) {
        for (int column = 1; column < kMagicColumns; ++column) {
            if (m.Checked(Box(row, column))) m.SetVisible(Box(row, column + 1), true);
        }
    }
}

void CloseMagicGrid(model::FormModel& m) {
    for (model::ControlId box : kBoxes) {
        if (!m.Checked(box)) m.SetVisible(box, false);
    }
}

}  // namespace rules::magic
