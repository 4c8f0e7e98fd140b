// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "hero/PlayPart.h"

namespace hero {

// The hero's play in its file: the object under the key `play`, in the format's stable words
// (`hitPoints`, `purse`, `experience`, `gear`, `journal`). A file holds it only once play has
// given it something; without it the hero is unplayed, unhurt.

// The object for `play`, the hit points as they stand against `maximum`, the Point De Vie.
nlohmann::ordered_json PlayJson(const PlayPart& play, int maximum);

// Checks the object whole against the hero's Point De Vie: every key is optional, the numbers
// whole and in range, at most kMaxGearLines lines of gear and kMaxJournalEntries entries, each
// one line of at most kMaxPlayLineCharacters characters, and all their text within
// kMaxPlayTextBytes. Returns an empty text and fills `play`, else the reason in French, and
// `play` is left alone.
std::string ReadPlay(const nlohmann::json& object, int maximum, PlayPart& play);

}  // namespace hero
