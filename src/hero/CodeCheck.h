// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace hero {

// The check symbol of a code: the sum of the symbols before it, each multiplied by a weight
// of its own, in the field of 32 elements (five bits, added bit by bit, multiplied as
// polynomials modulo x^5 + x^2 + 1). The symbol at position i weighs a^(i+1), the check
// itself weighs 1, and a, a root of that polynomial, has order 31: so up to 31 symbols every
// weight differs from every other and none is zero. Mistyping one symbol changes the sum by
// its weight times the (non-zero) difference; swapping two different symbols changes it by
// the sum of their two weights times their difference; neither product can be zero in a
// field, so both mistakes always show.
inline constexpr std::size_t kMaxCheckedSymbols = 30;

// The check symbol's value for `values` (each 0 to 31, at most kMaxCheckedSymbols of them).
int CheckValue(std::span<const int> values);

// A code one slip away from the one typed whose check holds: one symbol mistyped, or two
// neighbours swapped. The check alone cannot tell which: a mistyped symbol has, at every
// position, exactly one value that makes the sum right again, so whether the code mended
// holds a hero is what tells the slips apart.
struct CheckMend {
    std::vector<int> values;  // the code mended, check included
    std::size_t position;     // the symbol mended, or the first of the two swapped
    bool swapped;
};
// Every such code for `values` (the typed symbols, check included, at most
// kMaxCheckedSymbols + 1 of them); none when the check holds already.
std::vector<CheckMend> MendsOfOneSlip(std::span<const int> values);

// Multiplication in that field; exposed for the test that proves the weights apart.
int FieldProduct(int a, int b);
// The weight of the symbol at `position`; the check symbol's own weight is 1.
int SymbolWeight(std::size_t position);

}  // namespace hero
