// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace hero {

// How deep arrays and objects may nest in a file from outside. A hero file nests three deep;
// past this the text is no hero, and a value nested without bound would exhaust the stack of
// whatever walks it recursively (a copy, a comparison, a dump).
inline constexpr std::size_t kMaxJsonDepth = 64;

// Reads `bytes` as exactly one JSON value into `value`: no more than `limit` bytes, nested no
// deeper than kMaxJsonDepth (checked before any value is built), and nothing after it but
// white space, a NUL byte included. Returns an empty text when done, else the reason in
// French; `value` is left alone then.
std::string ParseJsonBounded(std::string_view bytes, std::size_t limit, nlohmann::json& value);

// The format's version that the object `file` gives in its field "version": a whole number
// from 1 to `newest`. Returns an empty text and sets `version`, else the reason in French; a
// number past `newest`, however large, is a newer format.
std::string ReadFormatVersion(const nlohmann::json& file, int newest, int& version);

}  // namespace hero
