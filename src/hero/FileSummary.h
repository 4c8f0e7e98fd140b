// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <nlohmann/json.hpp>

#include "hero/HeroSummary.h"

namespace hero {

// The summary that a hero file holds, for a reader and for the check that opening makes. Every
// key and every word in it is one of the stable words of HeroNames.h, and every figure a
// number: no caption, heading or text of the windows, so that the windows' words may change
// and every file still opens.
//   {"race": "Fee", "raceConfirmed": true, "demiPoints": 22,
//    "attributes": {"PointDeVie": 0, …}, "attack": {"count": 1, "faces": 10, "bonus": -2},
//    "magic": {"Blanc": 1, …}, "magicPoints": 4, "finished": false}
nlohmann::ordered_json SummaryJson(const HeroSummary& summary);

// The summary as the files of format 1 spelled it, in the windows' words of that version
// ("Fée", "Point De Vie", "1D10+0"). The words are kept here as they were then, whatever the
// windows say now, so that those files still open.
nlohmann::ordered_json Format1SummaryJson(const HeroSummary& summary);

}  // namespace hero
