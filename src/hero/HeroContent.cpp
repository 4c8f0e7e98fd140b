// SPDX-License-Identifier: GPL-3.0-or-later
#include "hero/HeroContent.h"

namespace hero {

// Attributes and magic levels are copied index by index, so the summary must list them in the
// order this content uses.
HeroContent ContentOf(const HeroSummary& s) {
    HeroContent c;
    c.race = s.race;
    c.confirmed = s.raceConfirmed;
    for (std::size_t i = 0; i < c.attributes.size(); ++i) c.attributes[i] = s.attributes[i].value;
    c.attack = s.attack;
    for (std::size_t i = 0; i < c.magic.size(); ++i) c.magic[i] = s.magic[i].level;
    return c;
}

HeroContent UnconfirmedHero(rules::race::Race race) {
    // Confirmation, attack and magic keep their defaults (false, none, zeros), so a comparison
    // with this hero reveals anything bought.
    HeroContent c;
    c.race = race;
    const auto& profile = rules::race::ProfileOf(race);
    for (std::size_t i = 0; i < c.attributes.size(); ++i) {
        c.attributes[i] = profile.attributes[i].minimum;
    }
    return c;
}

}  // namespace hero
