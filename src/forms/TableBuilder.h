// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>

#include "model/ControlDef.h"

namespace forms {

// Collects a window's controls at compile time, so that rows of controls can be generated from
// small tables (the sheet's attribute rows, the magic grid) and the whole window still ends
// as one constant array that names resolve against while the program is built.
struct TableBuilder {
    static constexpr std::size_t kCapacity = 256;
    std::array<model::ControlDef, kCapacity> items{};
    std::size_t size = 0;

    constexpr void Add(const model::ControlDef& def) { items[size++] = def; }
};

template <std::size_t N>
constexpr std::array<model::ControlDef, N> Trimmed(const TableBuilder& built) {
    std::array<model::ControlDef, N> out{};
    for (std::size_t i = 0; i < N; ++i) out[i] = built.items[i];
    return out;
}

// The names "Check1" and so on, kept in static storage so that string views may point at them.
template <std::size_t Count>
struct NumberedNames {
    std::array<std::array<char, 12>, Count> text{};
    std::array<std::size_t, Count> length{};

    constexpr NumberedNames(std::string_view stem, int first) {
        for (std::size_t i = 0; i < Count; ++i) {
            std::size_t n = 0;
            for (char ch : stem) text[i][n++] = ch;
            int number = first + static_cast<int>(i);
            char digits[4]{};
            int d = 0;
            do {
                digits[d++] = static_cast<char>('0' + number % 10);
                number /= 10;
            } while (number > 0);
            while (d > 0) text[i][n++] = digits[--d];
            length[i] = n;
        }
    }

    constexpr std::string_view operator[](std::size_t i) const {
        return std::string_view(text[i].data(), length[i]);
    }
};

}  // namespace forms
