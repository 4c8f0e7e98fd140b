// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/FormModel.h"

// The application shell's own handlers: the start-up dialog's two buttons, the sheet's Load,
// its "QUITTER" and its three hidden buttons.
namespace rules::shell {

void BindForm1(model::FormModel& form1);
void BindForm2Shell(model::FormModel& form2);

}  // namespace rules::shell
