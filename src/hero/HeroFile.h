// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Declarations only: the full header costs seconds to parse, and most of the files that include
// this one need only the constants.
#include <nlohmann/json_fwd.hpp>

#include "hero/HeroSummary.h"
#include "hero/ReplaySheet.h"
#include "hero/SheetActions.h"

namespace hero {

inline constexpr std::string_view kFormatName = "veldranox-hero";
inline constexpr int kFormatVersion = 1;
// A hero of a thousand actions takes some 25 KiB; anything past this is not a hero.
inline constexpr std::size_t kMaxFileBytes = std::size_t{1} << 20;
inline constexpr std::string_view kFileSuffix = ".veldranox";

std::string_view ProgramVersion();

// The summary as a hero file spells it, for a reader: the sheet's own words and figures.
nlohmann::ordered_json SummaryJson(const HeroSummary& summary);

// The whole text of a hero file, ending with a newline.
std::string HeroFileText(std::string_view name, std::span<const SheetAction* const> actions,
                         const HeroSummary& summary);

// What a hero file gives once it has been checked.
struct HeroRead {
    std::string name;
    std::vector<const SheetAction*> actions;
};

// Checks a hero file whole: its size, its JSON, its kind and version, and each action, which
// must be offered at its point and change the sheet, replayed on `replay` from the sheet as
// "OK" opens it; then the summary, which must be the one the replay gives. Returns an empty
// text and fills `hero` when the file holds a hero, else the reason in French, naming the
// action and its position where one is at fault; `hero` is left alone then, and `replay`
// holds whatever the replay reached.
std::string ReadHeroFile(std::string_view bytes, ReplaySheet& replay, HeroRead& hero);

// The hero's name that a file's path gives at its first save: the file's name without its
// folder and without the hero suffix.
std::string NameFromPath(std::string_view path);

}  // namespace hero
