#pragma once

#include <string>
#include <string_view>

namespace model {

// Numbers live in captions as canonical integer text: an optional "-", digits, no leading zeros.

// Formats x as that text. The rules only ever produce small whole numbers; anything else is
// rounded to the nearest whole number, and a value that is not finite is written as "0".
std::string FormatCaptionNumber(double x);

// Reads an optional "-" followed by decimal digits. A text that holds no number reads as 0;
// reading stops at the first character that is not a digit.
double ParseCaptionNumber(std::string_view text);

}  // namespace model
