// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

namespace rules::attack {

// The hero's attack as the panel holds it: 2D6+3 is count 2, faces 6, sign '+', bonus 3.
// A bonus of 0 always carries the sign '+'.
struct AttackDice {
    int count = 1;
    int faces = 4;
    char sign = '+';
    int bonus = 0;

    friend constexpr bool operator==(const AttackDice&, const AttackDice&) = default;
};

// What the bonus adds to the price of the dice, by sign and size (0 to 5). Upward every step
// costs 2; the first step below +0 saves 1 and each further one 2, so that the cheapest dice
// still cost something.
struct BonusTermRow {
    char sign;
    std::array<int, 6> term;
};
inline constexpr std::array<BonusTermRow, 2> kBonusTerms{{
    {'+', {0, 2, 4, 6, 8, 10}},
    {'-', {0, -1, -3, -5, -7, -9}},
}};

// 0 for a bonus of 0, and for a sign or a size that the panel never holds.
constexpr int BonusTerm(char sign, int bonus) {
    if (bonus < 0 || bonus > 5) return 0;
    for (const BonusTermRow& row : kBonusTerms) {
        if (row.sign == sign) return row.term[static_cast<std::size_t>(bonus)];
    }
    return 0;
}

// The price in demi-points: one demi-point per face and one per die, plus the bonus term.
constexpr int AttackCost(const AttackDice& dice) {
    return dice.count * (dice.faces + 1) + BonusTerm(dice.sign, dice.bonus);
}

// The faces a die can have, in the order the panel's faces buttons step through them.
inline constexpr std::array<int, 6> kFacesLadder{4, 6, 8, 10, 12, 20};

inline constexpr int kMinCount = 1;
inline constexpr int kMaxCount = 4;
inline constexpr int kMaxBonus = 5;

}  // namespace rules::attack
