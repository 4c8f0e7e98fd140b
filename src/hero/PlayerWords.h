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

// What opening a file had to mend in the name or the notes it holds.
struct WordsCleaned {
    bool nameControls = false;  // control characters in the name, now blanks
    bool nameCut = false;       // past kMaxNameCharacters, cut there
    bool notesControls = false;
    bool notesCut = false;
    bool Any() const { return nameControls || nameCut || notesControls || notesCut; }
};

// The name and the notes of a file made as their dialogs would have made them, since a hand
// or another program may have written anything there: a control character becomes a blank
// (the notes keep their line ends and tabs, and a bare carriage return becomes a line end),
// a byte that is not UTF-8 becomes U+FFFD, blanks at the name's ends go, and each is cut at
// its bound. A text the program wrote comes out as it was, unless it was longer than the
// dialogs allow (a name an earlier save took whole from a long file name).
void CleanName(std::string& name, WordsCleaned& cleaned);
void CleanNotes(std::string& notes, WordsCleaned& cleaned);

// What the player is told of what was mended, in French: "caractères de contrôle du nom
// remplacés par des blancs, notes coupées à 10 000 caractères"; empty when nothing was.
std::string CleanedSaid(const WordsCleaned& cleaned);

// The name as a file's name to offer: its printable characters only, after its last "/", so
// that no control, format or line-breaking character, nor a folder, reaches a save dialog.
std::string FileStemOf(std::string_view name);

}  // namespace hero
