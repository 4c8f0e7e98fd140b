// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/Form2.h"

namespace forms::form2 {

// Builds the sheet's definition once, on the first call, then shares it.
const model::FormDef& Definition() {
    static const model::FormDef def{kWindow, kControls};
    return def;
}

}  // namespace forms::form2
