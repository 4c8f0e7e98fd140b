// SPDX-License-Identifier: GPL-3.0-or-later
#include "hero/CodeCheck.h"

namespace hero {

namespace {

constexpr int kModulus = 0b100101;  // x^5 + x^2 + 1, which is primitive: x has order 31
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

}  // namespace hero
