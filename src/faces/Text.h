// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <string_view>

namespace faces {

// The core keeps its texts in UTF-8; they become Qt strings at the edge, through this one
// helper, kept in the lowest of the Qt layers so that the windows and the page both reach it.
inline QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace faces
