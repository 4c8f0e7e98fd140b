// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "hero/HeroSummary.h"
#include "hero/PlayPart.h"

namespace hero {

// What play made of a hero, as a reader finds it on paper or in a message.
struct PlayOnPaper {
    int hitPoints = 0;  // the current ones, of the Point De Vie's boxes
    std::string purse;  // "42"
    std::string experience;
    std::vector<std::string> gear;
    struct Entry {
        std::string date;  // "31 décembre 2026"
        std::string text;
    };
    std::vector<Entry> journal;  // newest first, as the player reads it back
};

// The hero as a reader finds it on paper or in a message: every figure already written as the
// reader sees it, in French. The printed page and the plain text are both laid out from this,
// so that they can never tell two different stories.
struct SheetContent {
    struct Attribute {
        std::string name;  // "Point De Vie"
        std::string value;
        std::string minimum;
        std::string maximum;
    };
    struct Colour {
        std::string name;       // "Blanc"
        int level = 0;          // 0 to kMagicLevels
        std::string levelText;  // "2 niveaux sur 5"
    };

    std::string title;  // the hero's name, or "Héros sans nom"
    std::string race;   // as its option button names it: "Magicien/Magicienne"
    std::string code;   // the hero's code, "1B8D-1BG6-WX9"; empty only for a summary no sheet holds
    std::string description;
    std::string capacity;  // "Sagesse", without the sheet's "CAPACITE :" heading
    std::string vice;      // "Peur"
    std::array<Attribute, rules::race::kAttributeCount> attributes;
    std::string attack;  // "2D6+3", or "aucune"
    std::array<Colour, 5> magic;
    std::string demiPoints;
    std::string magicPoints;
    bool finished = false;
    std::string verdict;  // whether the hero is finished, and if not what is left to do
    int hitPoints = 0;    // the Point De Vie, as many boxes as the page gives to tick off
    std::string notes;    // the player's own, lines apart by '\n'; empty when there are none
    // The hero at the table, for a hero that has been played; none leaves the page's boxes
    // empty, for a pencil.
    using Play = PlayOnPaper;
    std::optional<Play> play;
};

inline constexpr int kMagicLevels = 5;
inline constexpr std::string_view kNoName = "Héros sans nom";
inline constexpr std::string_view kNoAttack = "aucune";

// `name` is the hero's own, empty for a hero that has none yet; `notes` the player's; `play`
// what play made of it, if anything.
SheetContent SheetContentOf(const HeroSummary& summary, std::string_view name,
                            std::string_view notes = {}, const PlayPart& play = {});

// The same content as plain text, a line per item, ending with a newline: what "Copier la
// fiche" puts on the clipboard and the driver's `summary` prints.
std::string SheetText(const SheetContent& content);
std::string SheetText(const HeroSummary& summary, std::string_view name,
                      std::string_view notes = {}, const PlayPart& play = {});

}  // namespace hero
