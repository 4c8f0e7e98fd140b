// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "hero/HeroSummary.h"
#include "hero/PlayPart.h"
#include "hero/SheetActions.h"

namespace hero {

// The hero as its file would hold it at one moment, taken whole so that the file's text can be
// made later and elsewhere (the kept copy is put into words on a thread of its own) while the
// session goes on. The actions are the program's own table entries: they outlive every session.
struct HeroSnapshot {
    std::string name;
    std::string notes;
    std::vector<const SheetAction*> actions;
    HeroSummary summary;
    PlayPart play;
};

// The file's text for that hero. Past the longest history a file may hold, or with a name and
// notes that leave it too little room, the hero is written by its own road (HeroRoad.h): the
// same race, attributes, attack and magic, without the way there, so that a file always opens
// again.
std::string FileTextOf(std::string_view name, std::string_view notes,
                       std::span<const SheetAction* const> actions, const HeroSummary& summary,
                       const PlayPart& play);
inline std::string FileTextOf(const HeroSnapshot& hero) {
    return FileTextOf(hero.name, hero.notes, hero.actions, hero.summary, hero.play);
}

}  // namespace hero
