// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hero {

// The hero at the game table, beside its build: what play wears down and gathers. Nothing here
// is part of the sheet, the code or the demi-points; the build only bounds the hit points.

// Far past what a purse or a tally of experience reaches in play, and well inside an int.
inline constexpr long long kMaxCount = 999'999'999;
inline constexpr std::size_t kMaxGearLines = 500;
inline constexpr std::size_t kMaxJournalEntries = 10'000;
// A line of gear and an entry of the journal, in characters.
inline constexpr std::size_t kMaxPlayLineCharacters = 500;
// All the text of the gear and the journal together, in bytes: with the name, the notes and a
// hero's road it keeps a file under its bound even when every quote of it is escaped, so that
// whatever play fills in is saved and opens again.
inline constexpr std::size_t kMaxPlayTextBytes = std::size_t{6} << 20;

struct JournalEntry {
    std::string date;  // "2026-12-31", the day it was written
    std::string text;  // one line of the player's: "Partie du 31 décembre : le pont de Vorn"

    friend bool operator==(const JournalEntry&, const JournalEntry&) = default;
};

struct PlayPart {
    // None while the hero is unhurt: full whatever its Point De Vie, now or after a change of
    // the build.
    std::optional<int> hitPoints;
    int purse = 0;
    int experience = 0;
    std::vector<std::string> gear;      // in the player's order
    std::vector<JournalEntry> journal;  // oldest first, as written

    // Whether it holds nothing of play: a hero that has never been played.
    bool Empty() const {
        return !hitPoints && purse == 0 && experience == 0 && gear.empty() && journal.empty();
    }
    friend bool operator==(const PlayPart&, const PlayPart&) = default;
};

// The hit points the hero has now, with `maximum` its Point De Vie.
int CurrentHitPoints(const PlayPart& play, int maximum);

// Each returns an empty text when the value may be kept, else the reason in French.
// 0 to `maximum`: "les points de vie vont de 0 à 4".
std::string CheckHitPoints(long long value, int maximum);
// A whole number of 0 to kMaxCount; `what` is the subject, "la bourse" or "l'expérience".
std::string CheckCount(long long value, std::string_view what);
// A date as the journal keeps it, "AAAA-MM-JJ", a day that exists.
std::string CheckDate(std::string_view date);
// The bytes of text that the gear and the journal hold together.
std::size_t PlayTextBytes(const PlayPart& play);

// "31 décembre 2026", for a date that CheckDate lets through; the text itself otherwise.
std::string DateInFrench(std::string_view date);
// Today's date on this computer's clock, "2026-12-31".
std::string Today();

}  // namespace hero
