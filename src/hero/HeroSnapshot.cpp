// SPDX-License-Identifier: GPL-3.0-or-later
#include "hero/HeroSnapshot.h"

#include "hero/HeroContent.h"
#include "hero/HeroFile.h"
#include "hero/HeroRoad.h"
#include "hero/HeroSession.h"
#include "hero/ReplaySheet.h"

namespace hero {

std::string FileTextOf(std::string_view name, std::string_view notes,
                       std::span<const SheetAction* const> actions, const HeroSummary& summary,
                       const PlayPart& play) {
    if (actions.size() <= HeroSession::kMaxFileActions) {
        std::string text = HeroFileText(name, notes, actions, summary, play);
        if (text.size() <= kMaxFileBytes) return text;
    }
    // What the road cannot give (an attack panel left open) is the sheet as the road leaves it.
    ReplaySheet road;
    std::vector<const SheetAction*> built;
    if (!BuildHero(ContentOf(summary), road, built).empty()) {
        return HeroFileText(name, notes, actions, summary, play);
    }
    return HeroFileText(name, notes, built, Summarise(road.Model()), play);
}

}  // namespace hero
