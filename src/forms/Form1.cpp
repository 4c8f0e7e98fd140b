// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/Form1.h"

namespace forms::form1 {

// Builds the dialog's definition on the first call and returns that same object afterwards.
const model::FormDef& Definition() {
    static const model::FormDef def{kWindow, kControls};
    return def;
}

}  // namespace forms::form1
