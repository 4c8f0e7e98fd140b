// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>

#include "hero/HeroSummary.h"
#include "rules/attack/AttackDice.h"
#include "rules/race/RaceProfiles.h"

namespace hero {

// What a hero is, as its code holds it: not how it was built, nor what follows from the rest
// (the balance, the magic points left, the bounds of the race).
struct HeroContent {
    rules::race::Race race = rules::race::Race::Homme;
    bool confirmed = false;
    std::array<int, rules::race::kAttributeCount> attributes{};  // the sheet's order
    std::optional<rules::attack::AttackDice> attack;
    std::array<int, 5> magic{};  // levels of Blanc, Bleu, Noir, Rouge, Vert

    friend bool operator==(const HeroContent&, const HeroContent&) = default;
};

HeroContent ContentOf(const HeroSummary& summary);

// The hero that race selection alone gives: every attribute at the race's minimum.
HeroContent UnconfirmedHero(rules::race::Race race);

}  // namespace hero
