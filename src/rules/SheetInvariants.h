// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

#include "model/FormModel.h"

namespace rules {

struct Violation {
    std::string invariant;  // a short name: "balance-mirror", "magic-row-order", ...
    std::string detail;     // the values that break it
};

// Checks, on the hero sheet after a user action has finished, every state invariant that the
// rules promise (the attribute rows, the balance's mirror, the magic grid and its points, the
// attack panel's dice, copies, price and buttons, the frames that take turns), and the
// accounting that ties them together: the balance is the race's starting balance less every
// step bought, the attack paid and the magic boxes ticked. Returns the first broken one.
std::optional<Violation> CheckSheet(const model::FormModel& form2);

}  // namespace rules
