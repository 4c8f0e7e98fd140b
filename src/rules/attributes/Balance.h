// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/FormModel.h"

namespace rules::attributes {

// The balance is the hub: every change re-derives the panel's copy, the plus buttons and
// whether the magic grid offers further boxes.
void BalanceChanged(model::FormModel& form2, std::size_t = 0);

}  // namespace rules::attributes
