#pragma once

#include "model/FormModel.h"

namespace rules::magic {

void BindMagicRules(model::FormModel& form2);

}  // namespace rules::magic
