// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "hero/HeroSummary.h"
#include "hero/PlayPart.h"

namespace hero {

// The hero taken out of the program: a short text for a game's chat, open JSON in the hero
// file's stable words (docs/hero-export.md, with its schema), and an actor for the "Simple
// Worldbuilding" system of Foundry Virtual Tabletop. Every hero that opens can be exported,
// finished or not: an unfinished one says "en cours" in the text and `"finished": false` in the
// JSON, and its actor's biography says what is left to do.
enum class ExportFormat { Text, Json, Foundry };

// The words that the command line and the driver name the formats by.
inline constexpr std::array<std::string_view, 3> kExportFormatWords{"texte", "json", "foundry"};
std::optional<ExportFormat> ExportFormatOf(std::string_view word);
std::string_view ExportFormatWord(ExportFormat format);

// The names an output of the format may end with, in lower case; the case of a name does not
// matter. A name without one of them is never written to: it may be a hero file.
std::span<const std::string_view> ExportSuffixes(ExportFormat format);

// What the JSON export says of its own kind, and its version, raised whenever a reader of the
// version before could misread it (docs/hero-export.md).
inline constexpr std::string_view kExportFormatName = "veldranox-hero-export";
inline constexpr int kExportVersion = 1;

// The hero at the game table, when its file has a play part.
struct ExportPlay {
    struct Entry {
        std::string date;  // as the file holds it
        std::string text;
    };
    int hitPoints = 0;  // the current ones, 0 to the hero's Point De Vie
    int purse = 0;
    int experience = 0;
    std::vector<std::string> gear;
    std::vector<Entry> journal;  // newest first
};

// The play of a hero as the exports take it, its hit points against its Point De Vie; none for
// a hero never played.
std::optional<ExportPlay> ExportPlayOf(const PlayPart& play, int pointDeVie);

// One hero as the exports take it: the sheet's summary, the player's words on it, and its play.
struct ExportedHero {
    HeroSummary summary;
    std::string name;   // empty for a hero without one
    std::string notes;  // lines apart by '\n'
    std::optional<ExportPlay> play;
};

// The hero as a few lines for a chat or a forum, French, Markdown-friendly: it reads as plain
// text and as Markdown alike. A party is each hero's block, a blank line apart.
std::string ExportText(std::span<const ExportedHero> heroes);

// One hero as a JSON object, a party (more than one) as an array of them; two spaces of
// indentation and a newline at the end, as the hero file is written.
std::string ExportJson(std::span<const ExportedHero> heroes);

// The hero as an actor of type "character" of the Simple Worldbuilding system, the JSON that
// Foundry's "Import Data" takes for one actor.
std::string ExportFoundry(const ExportedHero& hero);

// The export of `heroes` in `format` into `out`. Returns an empty text when done, else why
// not, in French: Foundry imports one actor a file, so a party has no actor.
std::string Export(ExportFormat format, std::span<const ExportedHero> heroes, std::string& out);

// Whether `bytes`, a file already where an export is to go, is an export of that format that
// this program wrote: only such a file is replaced by a new one.
bool IsExportOf(ExportFormat format, std::string_view bytes);

// "un export JSON de Veldranox": what a file must be to be replaced, for the reason that says
// it is not.
std::string_view ExportKindText(ExportFormat format);

// Why an export of the format may not be written at `path`, in French: its name does not end
// as the format's do, or a file there is not an earlier export of the format (so never a hero
// file); empty when it may. Standard output ("-") may always take it.
std::string WhyNotExportTo(ExportFormat format, const std::string& path);

}  // namespace hero
