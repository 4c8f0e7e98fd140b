// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/FormModel.h"

namespace rules {

// Binds every rule of the hero sheet: the shell's, the race's, the attributes', the attack's
// and the magic grid's.
void BindForm2Rules(model::FormModel& form2);

}  // namespace rules
