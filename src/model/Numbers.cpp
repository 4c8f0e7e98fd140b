#include "model/Numbers.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace model {

std::string FormatCaptionNumber(double x) {
    // Bounded so that the conversion below is always defined; the rules stay far inside it.
    constexpr double kLimit = 1e15;
    if (!std::isfinite(x)) return "0";
    const double clamped = std::fmax(-kLimit, std::fmin(kLimit, std::round(x)));
    const auto whole = static_cast<std::int64_t>(clamped);
    char buffer[24];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, whole);
    (void)ec;  // 24 characters always hold an int64
    return std::string(buffer, end);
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
