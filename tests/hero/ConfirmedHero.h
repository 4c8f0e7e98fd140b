// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>

#include "hero/HeroContent.h"

namespace hero_test {

// A hero whose race is confirmed, as the code carries it: attributes in the order of the
// sheet's rows, magic levels in the order of the colours.
inline hero::HeroContent Confirmed(rules::race::Race race, std::array<int, 6> attributes,
                                   std::optional<rules::attack::AttackDice> attack = {},
                                   std::array<int, 5> magic = {}) {
    return hero::HeroContent{.race = race,
                             .confirmed = true,
                             .attributes = attributes,
                             .attack = attack,
                             .magic = magic};
}

}  // namespace hero_test
