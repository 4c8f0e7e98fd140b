// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string_view>

namespace model {

// Positions and sizes in twips (1440 to the inch), relative to the container's inner area.
struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    friend constexpr bool operator==(const Colour&, const Colour&) = default;
};

inline constexpr Colour kBlack{0, 0, 0};
inline constexpr Colour kBlue{0, 0, 255};
inline constexpr Colour kGreen{0, 255, 0};
inline constexpr Colour kRed{255, 0, 0};

// A font as the window tables name it; an empty family means the window's default font.
struct Font {
    std::string_view family;
    double points = 0;
    bool bold = false;

    constexpr bool IsDefault() const { return family.empty(); }
    friend constexpr bool operator==(const Font&, const Font&) = default;
};

}  // namespace model
