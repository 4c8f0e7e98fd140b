// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace model {

std::string FormatCaptionNumber(double x) {
    char room[kCaptionNumberRoom];
    return std::string(FormatCaptionNumber(x, room));
}

std::string_view FormatCaptionNumber(double x, char (&room)[kCaptionNumberRoom]) {
    // Bounded so that the conversion below is always defined; the rules stay far inside it.
    constexpr double kLimit = 1e15;
    if (!std::isfinite(x)) return "0";
    const double bounded = std::clamp(x, -kLimit, kLimit);
    // Rounds half away from zero, as std::round does, without a call for the whole numbers that
    // the rules write. The fraction is exact: both terms lie well inside a double's 53 bits.
    auto whole = static_cast<std::int64_t>(bounded);
    const double fraction = bounded - static_cast<double>(whole);
    if (fraction >= 0.5) ++whole;
    if (fraction <= -0.5) --whole;
    const auto [end, ec] = std::to_chars(room, room + kCaptionNumberRoom, whole);
    (void)ec;  // the room always holds an int64
    return std::string_view(room, static_cast<std::size_t>(end - room));
}

double ParseCaptionNumber(std::string_view text) {
    std::size_t i = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (negative) i = 1;
    double value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
    }
    return negative ? -value : value;
}

}  // namespace model
