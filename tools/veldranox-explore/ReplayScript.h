// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace explore {

// A path of clicks on the sheet as a script that veldranox-script replays: the start-up
// dialog's "OK" first, then one click a line, then the state.
std::string ReplayScript(const std::vector<std::string>& clicks, const std::string& comment);

}  // namespace explore
