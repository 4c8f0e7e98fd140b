// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "model/FormModel.h"

namespace ui {

// The controls that take input, in the order a reader goes through the window, which is the
// order Tab visits them: on the sheet the races and their confirmation, the attributes row by
// row, the magic grid row by row, the attack panel's dice and then its answer, and "QUITTER".
// Qt itself passes over the controls that are disabled or hidden, or whose frame is.
std::vector<model::ControlId> ReadingOrder(const model::FormModel& window);

}  // namespace ui
