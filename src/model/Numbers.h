// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace model {

// Numbers live in captions as canonical integer text: an optional "-", digits, no leading zeros.

// Room for any text that FormatCaptionNumber writes.
inline constexpr std::size_t kCaptionNumberRoom = 24;

// Formats x as that text. The rules only ever produce small whole numbers; anything else is
// rounded to the nearest whole number, and a value that is not finite is written as "0".
std::string FormatCaptionNumber(double x);
// The same text, written into `room` instead of a new string: a label's write compares it with
// the caption before storing anything.
std::string_view FormatCaptionNumber(double x, char (&room)[kCaptionNumberRoom]);

// Reads an optional "-" followed by decimal digits. A text that holds no number reads as 0;
// reading stops at the first character that is not a digit.
double ParseCaptionNumber(std::string_view text);

}  // namespace model
