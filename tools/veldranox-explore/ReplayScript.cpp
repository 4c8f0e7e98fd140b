// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReplayScript.h"

#include "Explorer.h"

#include <algorithm>

namespace explore {

// Builds the script text: the comment split at its newlines with "# " before each piece, the click
// that opens the sheet, the path's clicks, and a final state command.
std::string ReplayScript(const std::vector<std::string>& clicks, const std::string& comment) {
    std::string script;
    std::size_t start = 0;
    while (start <= comment.size()) {
        // A missing newline gives npos, capped to the size, so start becomes size + 1 and the loop
        // ends; an empty comment still yields one "# " line.
        const std::size_t end = std::min(comment.find('\n', start), comment.size());
        script += "# " + comment.substr(start, end - start) + "\n";
        start = end + 1;
    }
    script += "click Command1\n";  // the start-up dialog's "OK"
    for (const std::string& name : clicks) {
        script += (name == kGameMasterTroll ? name : "click " + name) + "\n";
    }
    script += "state\n";
    return script;
}

}  // namespace explore
