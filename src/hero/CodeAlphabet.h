// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string_view>

namespace hero {

// Crockford's base 32: the digits and the capitals but I, L, O and U, which a reader takes
// for 1, 1, 0 and V. A symbol stands for five bits.
inline constexpr std::string_view kCodeSymbols = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
inline constexpr int kSymbolBits = 5;

constexpr char SymbolOf(int value) { return kCodeSymbols[static_cast<std::size_t>(value)]; }

// The value of a symbol as a player may copy it: lower case as upper case, I and L as 1, O as
// 0. U has no value: it would be read as V by one player and as a mistake by another.
std::optional<int> ValueOfSymbol(char symbol);

// Whether a character only separates the groups of a code and is passed over on reading.
constexpr bool IsCodeSeparator(char c) { return c == '-' || c == ' ' || c == '\t'; }

}  // namespace hero
