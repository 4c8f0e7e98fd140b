// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/FormModel.h"

namespace rules::magic {

void BindMagicRules(model::FormModel& form2);

}  // namespace rules::magic
