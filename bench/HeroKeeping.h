// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace bench {

// A hero of 1,000 actions opened from its file, undone once, and saved: "hero/...".
void RegisterHeroKeeping();

}  // namespace bench
