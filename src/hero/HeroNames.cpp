// SPDX-License-Identifier: GPL-3.0-or-later
#include "hero/HeroNames.h"

namespace hero {

std::optional<rules::race::Race> RaceFromWord(std::string_view word) {
    // The match is exact, case included; a word's index must be its race's index in kRaceProfiles.
    for (std::size_t i = 0; i < kRaceWords.size(); ++i) {
        if (kRaceWords[i] == word) return rules::race::kRaceProfiles[i].race;
    }
    return std::nullopt;
}

}  // namespace hero
