// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>
#include <string>

#include "model/FormModel.h"
#include "rules/attack/AttackDice.h"
#include "rules/magic/MagicGrid.h"
#include "rules/race/RaceProfiles.h"

namespace hero {

// One attribute as the sheet holds it: its value and the bounds that the race sets.
struct AttributeSummary {
    rules::race::Attribute attribute;
    std::string name;  // as the sheet heads its row: "Point De Vie"
    int value = 0;
    int minimum = 0;
    int maximum = 0;
    friend bool operator==(const AttributeSummary&, const AttributeSummary&) = default;
};

struct MagicSummary {
    rules::magic::MagicColour colour;
    std::string name;  // "Blanc"
    int level = 0;     // the boxes ticked in the colour's row, 0 to 5
    friend bool operator==(const MagicSummary&, const MagicSummary&) = default;
};

// What a reader wants to know of a hero, read from the sheet's records and from nothing else:
// the print-out, the hero's code and the hero file's readable part all start from it.
struct HeroSummary {
    rules::race::Race race = rules::race::Race::Homme;
    std::string raceCaption;  // as its option button shows it: "Fée"
    bool raceConfirmed = false;
    int demiPoints = 0;
    std::array<AttributeSummary, rules::race::kAttributeCount> attributes{};  // the sheet's order
    std::optional<rules::attack::AttackDice> attack;  // the dice bought and paid, if any
    std::array<MagicSummary, 5> magic{};              // Blanc, Bleu, Noir, Rouge, Vert
    int magicPoints = 0;
    bool finished = false;  // the race confirmed and every demi-point spent
    friend bool operator==(const HeroSummary&, const HeroSummary&) = default;
};

HeroSummary Summarise(const model::FormModel& sheet);

// "2D6+3", as the sheet's attack button shows bought dice.
std::string DiceText(const rules::attack::AttackDice& dice);

}  // namespace hero
