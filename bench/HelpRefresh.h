// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace bench {

// The help of every control of the hero sheet asked again, as a window does after each change:
// "help/...".
void RegisterHelpRefresh();

}  // namespace bench
