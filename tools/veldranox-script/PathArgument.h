// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace script {

// The path that a command's line gives after its command word: the rest of the line, without
// the blanks around it, or a text in double quotes, where \" stands for a quote and \\ for a
// backslash, and after which only blanks may follow. Returns an empty text and sets `path`, or
// the reason the line gives no path.
std::string PathArgument(std::string_view rest, std::string& path);

}  // namespace script
