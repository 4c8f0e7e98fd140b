// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string_view>

#include "rules/magic/MagicGrid.h"
#include "rules/race/RaceProfiles.h"

namespace hero {

// The words that name a race, an attribute and a magic colour in the hero's actions and files.
// They are identifiers, plain ASCII without spaces, so that a script or a hand editing a file
// can type them; they never change once a file holds them.
inline constexpr std::array<std::string_view, 8> kRaceWords{"Magicien", "Homme", "Barbare", "Troll",
                                                            "Nain",     "Elfe",  "Voleur",  "Fee"};
inline constexpr std::array<std::string_view, rules::race::kAttributeCount> kAttributeWords{
    "PointDeVie", "Force", "Endurance", "Initiative", "Vitesse", "Chance"};
inline constexpr std::array<std::string_view, 5> kColourWords{"Blanc", "Bleu", "Noir", "Rouge",
                                                              "Vert"};

constexpr std::string_view RaceWord(rules::race::Race race) {
    return kRaceWords[static_cast<std::size_t>(race)];
}
constexpr std::string_view AttributeWord(rules::race::Attribute attribute) {
    return kAttributeWords[static_cast<std::size_t>(attribute)];
}
constexpr std::string_view ColourWord(rules::magic::MagicColour colour) {
    return kColourWords[static_cast<std::size_t>(colour)];
}

// The race as its option button names it, from the word that a hero file holds for it. A text
// that is no race's word, such as the caption that files of format 1 held, comes back as it is.
constexpr std::string_view RaceCaptionOf(std::string_view word) {
    for (std::size_t i = 0; i < kRaceWords.size(); ++i) {
        if (kRaceWords[i] == word) return rules::race::kRaceProfiles[i].caption;
    }
    return word;
}

}  // namespace hero
