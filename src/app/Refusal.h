// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace app {

// Says on standard error why `what` (a hero, a code, an output named on the command line) is
// refused: "veldranox : « what » : reason".
inline void Say(std::string_view what, const std::string& reason) {
    std::fprintf(stderr, "veldranox : « %.*s » : %s\n", static_cast<int>(what.size()), what.data(),
                 reason.c_str());
}

// The same, and the command's exit status for it.
inline int Refuse(std::string_view what, const std::string& reason) {
    Say(what, reason);
    return 1;
}

}  // namespace app
