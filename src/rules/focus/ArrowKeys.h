// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>

#include "model/FormModel.h"

namespace rules::focus {

enum class Arrow : std::uint8_t { Left, Right, Up, Down };

// The option that an arrow key goes to from `option`, in its group as the window draws it:
// left and right to the option beside it in the next column, up and down to the nearest one
// above or below in its own column, passing over those that would not take a click. Nothing
// when there is none that way.
std::optional<model::ControlId> OptionToward(const model::FormModel& window,
                                             model::ControlId option, Arrow arrow);

}  // namespace rules::focus
