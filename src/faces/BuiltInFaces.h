// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace faces {

// The families built into the program. The windows' tables name Windows fonts, drawn in these
// instead; the printed page is set in them too.
inline constexpr std::string_view kSans = "Liberation Sans";
inline constexpr std::string_view kNarrow = "Liberation Sans Narrow";
inline constexpr std::string_view kMono = "Liberation Mono";

// Registers the built-in faces with Qt, so that text is drawn in the same faces whatever fonts
// the system has, or none. Returns whether every face registered.
bool RegisterBuiltInFaces();

}  // namespace faces
