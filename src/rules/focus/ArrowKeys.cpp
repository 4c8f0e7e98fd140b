// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/focus/ArrowKeys.h"

#include <cstdlib>

namespace rules::focus {

// Finds where an arrow key leads by scanning the window's controls and keeping the closest option
// button that passes each test. A candidate shares the origin's container and has exactly the same
// top (left or right) or left edge (up or down). With the origin at left 100, Right and options at
// 220 and 340, the distances are 120 and 240, so the first wins.
std::optional<model::ControlId> OptionToward(const model::FormModel& m, model::ControlId from,
                                             Arrow arrow) {
    const auto controls = m.Controls();
    if (from.index >= controls.size()) return std::nullopt;
    const model::ControlState& origin = controls[from.index];
    const model::Rect& o = origin.def->rect;
    const bool across = arrow == Arrow::Left || arrow == Arrow::Right;
    const bool forward = arrow == Arrow::Right || arrow == Arrow::Down;

    std::optional<model::ControlId> best;
    int bestDistance = 0;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const model::ControlState& c = controls[i];
        if (i == from.index || c.Kind() != model::ControlKind::OptionButton ||
            c.container != origin.container) {
            continue;
        }
        const model::Rect& r = c.def->rect;
        // The same line for a move across, the same column for a move up or down.
        if ((across ? r.top : r.left) != (across ? o.top : o.left)) continue;
        const int distance = across ? r.left - o.left : r.top - o.top;
        // The sign gives the side: Right and Down need a positive distance.
        if ((distance > 0) != forward) continue;
        const model::ControlId id{static_cast<std::uint16_t>(i)};
        if (!m.AcceptsClick(id)) continue;
        // Strictly less, so of two equally near options the lower index stays.
        if (!best || std::abs(distance) < bestDistance) {
            best = id;
            bestDistance = std::abs(distance);
        }
    }
    return best;
}

}  // namespace rules::focus
