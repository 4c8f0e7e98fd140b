// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <nlohmann/json.hpp>

#include "model/FormModel.h"

namespace script {

using Json = nlohmann::ordered_json;

// One control as the driver shows it: kind, container, caption, own flags, and the value or
// colour where the kind has one.
Json ControlJson(const model::FormModel& window, const model::ControlState& control);
// The window's own record: its caption and its rectangle in twips.
Json WindowJson(const model::FormModel& window);
// The window in front, whole.
Json StateJson(const model::FormModel& window);

}  // namespace script
