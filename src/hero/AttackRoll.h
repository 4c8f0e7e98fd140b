// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <random>
#include <string>
#include <vector>

#include "rules/attack/AttackDice.h"

namespace hero {

// One throw of the hero's attack: what each die showed, in the order thrown, and the sum with
// the bonus.
struct AttackRoll {
    rules::attack::AttackDice dice;
    std::vector<int> faces;
    int total = 0;
};

// Throws dice at the table. A roll is no action of the hero: nothing of the hero changes, and
// nothing of it is kept in a file. Each die is a uniform draw from 1 to its faces.
class DiceRoller {
public:
    // Seeded from the system's source of randomness: no two sessions roll alike.
    DiceRoller();
    // Seeded with `seed`: the same seed throws the same dice, for tests and scripts.
    explicit DiceRoller(std::uint64_t seed);

    AttackRoll Roll(const rules::attack::AttackDice& dice);

private:
    std::mt19937_64 engine_;
};

// The bonus with its sign applied: 2D6-3 adds -3.
int SignedBonus(const rules::attack::AttackDice& dice);

// "1D12+3 : 7 + 3 = 10", "2D6-1 : 4 + 2 - 1 = 5": the dice, each face, the bonus and the
// total, as the status bar and a screen reader tell it.
std::string RollText(const AttackRoll& roll);

// The last rolls of the session, newest first, each with the moment it was thrown: what
// "Derniers jets" lists. Older ones fall off past kKept; nothing of it outlives the session.
class RollLog {
public:
    static constexpr std::size_t kKept = 20;
    using Clock = std::chrono::system_clock;
    struct Entry {
        AttackRoll roll;
        Clock::time_point at;
    };

    void Add(AttackRoll roll, Clock::time_point at);
    const std::deque<Entry>& Entries() const { return entries_; }

private:
    std::deque<Entry> entries_;
};

}  // namespace hero
