// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace bench {

// The hero sheet's model created in its initial state: "sheet/...".
void RegisterSheetCreation();

}  // namespace bench
