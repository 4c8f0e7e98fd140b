// SPDX-License-Identifier: GPL-3.0-or-later
#include "hero/CodeAlphabet.h"

namespace hero {

// Folds lower case first, then look-alikes, so that the position found in kCodeSymbols is the
// value: 'o' becomes 'O', then '0', which gives 0.
std::optional<int> ValueOfSymbol(char symbol) {
    char c = symbol;
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c == 'I' || c == 'L') c = '1';
    if (c == 'O') c = '0';
    const std::size_t at = kCodeSymbols.find(c);
    if (at == std::string_view::npos) return std::nullopt;
    return static_cast<int>(at);
}

}  // namespace hero
