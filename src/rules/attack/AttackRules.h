// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/FormModel.h"

namespace rules::attack {

void BindAttackRules(model::FormModel& form2);

}  // namespace rules::attack
