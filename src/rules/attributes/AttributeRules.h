// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/FormModel.h"

namespace rules::attributes {

void BindAttributeRules(model::FormModel& form2);

}  // namespace rules::attributes
