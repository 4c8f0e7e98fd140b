// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string_view>

namespace hero {

// Walks UTF-8 a character at a time: reads the character at `at` into `character` and moves
// `at` past it; false, with `at` unmoved, at a byte that breaks UTF-8 (a stray or missing
// continuation, an overlong form, a surrogate, past U+10FFFF).
bool NextCharacter(std::string_view text, std::size_t& at, char32_t& character);

}  // namespace hero
