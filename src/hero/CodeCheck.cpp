// SPDX-License-Identifier: GPL-3.0-or-later
#include "hero/CodeCheck.h"

#include <utility>

namespace hero {

namespace {

constexpr int kModulus = 0b100101;   // x^5 + x^2 + 1, which is primitive: x has order 31
constexpr int kGenerator = 0b00010;  // x

}  // namespace

int FieldProduct(int a, int b) {
    int product = 0;
    for (; b != 0; b >>= 1) {
        if (b & 1) product ^= a;
        a <<= 1;
        if (a & 0b100000) a ^= kModulus;
    }
    return product;
}

int SymbolWeight(std::size_t position) {
    int weight = kGenerator;
    for (std::size_t i = 0; i < position; ++i) weight = FieldProduct(weight, kGenerator);
    return weight;
}

int CheckValue(std::span<const int> values) {
    int sum = 0;
    int weight = kGenerator;
    for (const int value : values) {
        sum ^= FieldProduct(weight, value);
        weight = FieldProduct(weight, kGenerator);
    }
    // The check weighs 1, so the sum of all weighted symbols, check included, is zero.
    return sum;
}

std::vector<CheckMend> MendsOfOneSlip(std::span<const int> values) {
    std::vector<CheckMend> mends;
    if (values.size() < 2) return mends;
    const std::size_t last = values.size() - 1;
    // The sum of every weighted symbol, the check's own weight 1: zero for a right code.
    const int off = CheckValue(values.first(last)) ^ values[last];
    if (off == 0) return mends;
    for (std::size_t p = 0; p <= last; ++p) {
        const int weight = p == last ? 1 : SymbolWeight(p);
        // The value whose weighted change cancels `off`: off / weight, found among the 31.
        for (int d = 1; d < 32; ++d) {
            if (FieldProduct(weight, d) != off) continue;
            CheckMend mend{{values.begin(), values.end()}, p, false};
            mend.values[p] ^= d;
            mends.push_back(std::move(mend));
            break;
        }
    }
    for (std::size_t p = 0; p < last; ++p) {
        if (values[p] == values[p + 1]) continue;
        CheckMend mend{{values.begin(), values.end()}, p, true};
        std::swap(mend.values[p], mend.values[p + 1]);
        const std::span<const int> mended(mend.values);
        if (CheckValue(mended.first(last)) == mended[last]) mends.push_back(std::move(mend));
    }
    return mends;
}

}  // namespace hero
