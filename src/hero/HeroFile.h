// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "hero/HeroSummary.h"
#include "hero/PlayPart.h"
#include "hero/PlayerWords.h"
#include "hero/RulesIdentity.h"
#include "hero/ReplaySheet.h"
#include "hero/SheetActions.h"

namespace hero {

inline constexpr std::string_view kFormatName = "veldranox-hero";
// The format this program writes; it reads every one from 1 up to it.
inline constexpr int kFormatVersion = 2;
// A hero of a thousand actions takes some 25 KiB. The longest history a file is written with
// (HeroSession's kMaxFileActions) stays below this, so whatever is saved opens again; anything
// past it is not a hero.
inline constexpr std::size_t kMaxFileBytes = std::size_t{16} << 20;
// What a file may hold of the player's words on the hero.
inline constexpr std::size_t kMaxNameBytes = std::size_t{1} << 10;
inline constexpr std::size_t kMaxNotesBytes = std::size_t{64} << 10;
inline constexpr std::string_view kFileSuffix = ".veldranox";

std::string_view ProgramVersion();

// The whole text of a hero file of the current format, ending with a newline. The name and the
// notes are the player's own words, plain text, empty for a hero that has none; the play is
// written only when it holds something.
std::string HeroFileText(std::string_view name, std::string_view notes,
                         std::span<const SheetAction* const> actions, const HeroSummary& summary,
                         const PlayPart& play = {});

// What a hero file gives once it has been checked.
struct HeroRead {
    std::string name;   // empty when the file names no hero
    std::string notes;  // the player's notes, lines joined by "\n"; empty when there are none
    std::vector<const SheetAction*> actions;
    // The replay sheet's records after every `checkpointEvery` actions (ReadHeroFile's), kept
    // on the way so that the first undo after the opening starts near its point.
    std::vector<std::vector<model::ControlState>> checkpoints;
    PlayPart play;  // empty when the file holds none
    // What had to be mended in the name and notes to make them what their dialogs allow.
    WordsCleaned cleaned;
};

// Checks a hero file whole: its size, its JSON, its kind and version, the rules it was built
// with (which must be this program's), its name and notes, and each action, which
// must be offered at its point and change the sheet, replayed on `replay` from the sheet as
// "OK" opens it; then the summary, which must be the one the replay gives, and the play, whose
// hit points the replayed hero's Point De Vie bounds. Returns an empty
// text and fills `hero` when the file holds a hero, else the reason in French, naming the
// action and its position where one is at fault. The name and notes come cleaned (CleanName,
// CleanNotes), and `hero.cleaned` says what that mended; `hero` is left alone then, and `replay`
// holds whatever the replay reached.
// With `checkpointEvery` above 0, the records are kept on the way after every so many actions.
std::string ReadHeroFile(std::string_view bytes, ReplaySheet& replay, HeroRead& hero,
                         std::size_t checkpointEvery = 0);

// The hero's name that a file's path gives at its first save: the file's name without its
// folder and without the hero suffix, made a name as the name's dialog allows (CleanName).
std::string NameFromPath(std::string_view path);

}  // namespace hero
