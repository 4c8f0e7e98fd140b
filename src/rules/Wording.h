// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "model/Numbers.h"

namespace rules {

// French counts take the singular up to one: "0 demi-point", "1 demi-point", "2 demi-points".
inline std::string CountOf(double n, std::string_view singular, std::string_view plural) {
    std::string text = model::FormatCaptionNumber(n);
    // Decided on the text as written, so the word always agrees with the figure shown.
    const bool single = text == "0" || text == "1" || text == "-1";
    text += ' ';
    text += single ? singular : plural;
    return text;
}

inline std::string DemiPoints(double n) { return CountOf(n, "demi-point", "demi-points"); }

inline std::string RemainingDemiPoints(double n) {
    return CountOf(n, "demi-point restant", "demi-points restants");
}

// A hint's lines, one under the other: `line` goes below `text`; an empty line is left out, so
// that a reason that does not apply adds nothing.
inline std::string WithLine(std::string text, std::string_view line) {
    if (line.empty()) return text;
    if (!text.empty()) text += '\n';
    text += line;
    return text;
}

// A heading as the sheet shows it, "Force        :", without its padding and colon: "Force".
constexpr std::string_view HeadingWord(std::string_view heading) {
    while (!heading.empty() && (heading.back() == ':' || heading.back() == ' ')) {
        heading.remove_suffix(1);
    }
    return heading;
}

}  // namespace rules
