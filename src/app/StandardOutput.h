// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace app {

// Writes `bytes` whole to standard output, for a command whose output is "-". A reader that
// has gone away (`| head`) or a closed output is a failure told in French, never a death by
// SIGPIPE: the signal is ignored from here on. Returns an empty text when written, else why not.
std::string WriteStandardOutput(std::string_view bytes);

}  // namespace app
