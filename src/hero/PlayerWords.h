// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "hero/PlayPart.h"

namespace hero {

// What the player writes of the hero: its name and its notes, plain text in UTF-8.
inline constexpr std::size_t kMaxNameCharacters = 60;
inline constexpr std::size_t kMaxNotesCharacters = 10'000;

// The name as it is kept: blanks trimmed at both ends. Returns an empty text and sets `kept`
// when the name can be the hero's (an empty one takes the name away), else the reason in
// French: not UTF-8, a control character, more than kMaxNameCharacters characters.
std::string CheckName(std::string_view name, std::string& kept);

// The notes as they are kept: line ends made "\n". Returns an empty text and sets `kept` when
// they can be the hero's, else the reason in French: not UTF-8, a control character other than
// a line end or a tab, more than kMaxNotesCharacters characters.
std::string CheckNotes(std::string_view notes, std::string& kept);

// A line of the hero's gear, or the text of an entry of its journal, as it is kept: blanks
// trimmed at both ends. Returns an empty text and sets `kept` when it can be kept, else the
// reason in French: empty, not UTF-8, a control character (a line end too: each is one line),
// more than kMaxPlayLineCharacters characters.
std::string CheckGearLine(std::string_view line, std::string& kept);
std::string CheckJournalText(std::string_view text, std::string& kept);

}  // namespace hero
