// SPDX-License-Identifier: GPL-3.0-or-later
#include "PathArgument.h"

namespace script {

namespace {

// Trims the blanks around the text, then takes it whole as the path or, if it opens with a quote,
// unescapes it up to the closing quote; path is set only on success.
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

std::string PathArgument(std::string_view rest, std::string& path) {
    rest = Trimmed(rest);
    if (rest.empty()) return "no path";
    if (rest.front() != '"') {
        path.assign(rest);
        return {};
    }
    std::string quoted;
    for (std::size_t i = 1; i < rest.size(); ++i) {
        const char c = rest[i];
        // Other backslashes stay: "C:\dir" gives C:\dir, while "a\"b" gives a"b. This comes before
        // the test for a quote, or an escaped quote would end the path.
        if (c == '\\' && i + 1 < rest.size() && (rest[i + 1] == '"' || rest[i + 1] == '\\')) {
            quoted.push_back(rest[++i]);
            continue;
        }
        if (c != '"') {
            quoted.push_back(c);
            continue;
        }
        if (!Trimmed(rest.substr(i + 1)).empty()) return "text after the quoted path";
        if (quoted.empty()) return "an empty path";
        path = std::move(quoted);
        return {};
    }
    return "a quoted path without its closing quote";
}

}  // namespace script
