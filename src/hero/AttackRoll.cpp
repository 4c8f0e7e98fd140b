// SPDX-License-Identifier: GPL-3.0-or-later
#include "hero/AttackRoll.h"

#include <utility>

#include "hero/HeroSummary.h"

namespace hero {

namespace {

// The engine's whole state comes from the device, not one 32-bit word of it.
std::mt19937_64 SeededFromDevice() {
    std::random_device device;
    std::seed_seq seed{device(), device(), device(), device(),
                       device(), device(), device(), device()};
    return std::mt19937_64(seed);
}

}  // namespace

DiceRoller::DiceRoller() : engine_(SeededFromDevice()) {}

DiceRoller::DiceRoller(std::uint64_t seed) : engine_(seed) {}

AttackRoll DiceRoller::Roll(const rules::attack::AttackDice& dice) {
    AttackRoll roll{.dice = dice, .faces = {}, .total = SignedBonus(dice)};
    // A die has at least one face whatever the caller holds: the distribution needs a <= b.
    std::uniform_int_distribution<int> die(1, dice.faces < 1 ? 1 : dice.faces);
    for (int i = 0; i < dice.count; ++i) {
        roll.faces.push_back(die(engine_));
        roll.total += roll.faces.back();
    }
    return roll;
}

int SignedBonus(const rules::attack::AttackDice& dice) {
    return dice.sign == '-' ? -dice.bonus : dice.bonus;
}

std::string RollText(const AttackRoll& roll) {
    std::string text = DiceText(roll.dice) + "\u00a0:";
    for (std::size_t i = 0; i < roll.faces.size(); ++i) {
        text += i == 0 ? " " : " + ";
        text += std::to_string(roll.faces[i]);
    }
    const int bonus = SignedBonus(roll.dice);
    text += bonus < 0 ? " - " : " + ";
    text += std::to_string(bonus < 0 ? -bonus : bonus);
    return text + " = " + std::to_string(roll.total);
}

void RollLog::Add(AttackRoll roll, Clock::time_point at) {
    entries_.push_front({std::move(roll), at});
    if (entries_.size() > kKept) entries_.pop_back();
}

}  // namespace hero
