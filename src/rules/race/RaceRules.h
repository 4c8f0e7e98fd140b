#pragma once

#include "model/FormModel.h"

namespace rules::race {

void BindRaceRules(model::FormModel& form2);

}  // namespace rules::race
