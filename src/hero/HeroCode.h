// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "hero/CodeAlphabet.h"
#include "hero/HeroContent.h"
#include "hero/HeroSummary.h"
#include "hero/RulesIdentity.h"

namespace hero {

// The code of this version: its first symbol, the rules the hero is built with, then the hero
// in nine symbols, then the check; eleven symbols in all, written in groups of four joined by
// hyphens: "1K3Q-9TM2-D7X". The same nine symbols spell another hero under other races' bounds,
// so a code of other rules is refused rather than read.
inline constexpr char kCodeVersion = SymbolOf(kRules);
inline constexpr std::size_t kPayloadSymbols = 9;
inline constexpr std::size_t kCodeSymbolCount = 1 + kPayloadSymbols + 1;
inline constexpr std::size_t kCodeGroup = 4;

// The code of a hero. Empty for a content that no sheet holds and the code cannot spell: an
// unconfirmed race with anything bought, a value below its race's minimum or between two of
// its steps, a value above the maximum of any attribute but the last, dice the panel never
// shows. Every hero of a sheet has one.
std::optional<std::string> EncodeContent(const HeroContent& hero);
std::optional<std::string> EncodeCode(const HeroSummary& summary);

// A code read back: the hero it spells, or why it spells none, in French ("code mal recopié :
// …"). Hyphens and blanks are passed over, lower case and look-alikes are read as in
// CodeAlphabet.h. A hero read here is only what the code spells; whether the rules allow it is
// for the sheet to say (HeroRoad.h).
// A code one slip away from a code whose check does not hold (CodeCheck.h): one symbol
// mistyped or two neighbours swapped. Whether it holds a hero is for the sheet to say.
struct CodeSlip {
    std::string code;      // the code mended, as the program writes it
    std::size_t position;  // the symbol mended, or the first of the two swapped, from 0
    bool swapped;
    std::string typed;  // the symbol as typed, or the two swapped
};
struct CodeRead {
    std::optional<HeroContent> hero;
    std::string error;
    // When the check does not hold on a code of the right length: every code one slip away
    // whose check holds.
    std::vector<CodeSlip> slips;
};
CodeRead DecodeCode(std::string_view text);

}  // namespace hero
