// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace bench {

// A recorded session of 100,000 clicks replayed on the model: "session/...".
void RegisterSessionReplay();

}  // namespace bench
