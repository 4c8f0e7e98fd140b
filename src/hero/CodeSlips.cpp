// SPDX-License-Identifier: GPL-3.0-or-later
#include "hero/CodeSlips.h"

#include <algorithm>
#include <vector>

#include "hero/HeroRoad.h"

namespace hero {

namespace {

// "le 1er", "le 6e": the symbols counted from 1, as a player counts them on paper.
std::string SymbolOrdinal(std::size_t position) {
    return std::to_string(position + 1) + (position == 0 ? "er" : "e");
}

std::string SlipMiscopied(const std::string& why) { return "code mal recopié : " + why; }

bool HoldsAHero(const CodeSlip& slip, ReplaySheet& scratch) {
    // The decoding comes first because BuildHero is given *read.hero, which must exist. An empty
    // result from BuildHero counts as success; the road it fills is dropped, as only the verdict
    // matters here.
    const CodeRead read = DecodeCode(slip.code);
    if (!read.hero) return false;
    std::vector<const SheetAction*> road;
    return BuildHero(*read.hero, scratch, road).empty();
}

// "le 2e, le 6e ou le 9e"
std::string Either(const std::vector<std::size_t>& positions) {
    std::string text;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        if (i > 0) text += i + 1 == positions.size() ? " ou " : ", ";
        text += "le " + SymbolOrdinal(positions[i]);
    }
    return text;
}

}  // namespace

SlipTold TellTheSlip(const CodeRead& read) {
    // The general reason is set from the start, so a return that names no symbol still carries a
    // text.
    SlipTold told{read.error, std::nullopt};
    ReplaySheet scratch;
    // These point into read.slips, which belongs to the caller and outlives them.
    std::vector<const CodeSlip*> heroes;
    for (const CodeSlip& slip : read.slips) {
        const bool seen = std::any_of(heroes.begin(), heroes.end(),
                                      [&](const CodeSlip* s) { return s->code == slip.code; });
        if (!seen && HoldsAHero(slip, scratch)) heroes.push_back(&slip);
    }
    if (heroes.empty()) return told;
    // No return yet: a lone hero also passes the test below, which words the reason to go with the
    // mended code.
    if (heroes.size() == 1) told.mended = heroes.front()->code;
    const CodeSlip& first = *heroes.front();
    // The position alone would not do: a symbol mistyped at 3 and a swap of 3 and 4 share it, yet
    // need different sentences.
    const bool one = std::all_of(heroes.begin(), heroes.end(), [&](const CodeSlip* s) {
        return s->position == first.position && s->swapped == first.swapped;
    });
    if (one && !first.swapped) {
        told.reason = SlipMiscopied("le " + SymbolOrdinal(first.position) +
                                    " signe semble faux : « " + first.typed + " »");
        return told;
    }
    if (one) {
        told.reason = SlipMiscopied("les " + SymbolOrdinal(first.position) + " et " +
                                    SymbolOrdinal(first.position + 1) +
                                    " signes semblent inversés : « " + first.typed + " »");
        return told;
    }
    // Several symbols in doubt: each one named, the two of a swap both, when they are few.
    constexpr std::size_t kMostNamed = 3;
    std::vector<std::size_t> positions;
    for (const CodeSlip* s : heroes) {
        positions.push_back(s->position);
        if (s->swapped) positions.push_back(s->position + 1);
    }
    // The sort is needed because unique drops only equal neighbours. A symbol mistyped at 5 and a
    // swap at 4 gather 5, 4, 5, sorted to 4, 5, 5 and cut to 4, 5: "le 5e ou le 6e".
    std::sort(positions.begin(), positions.end());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    // From four positions on, the general reason stays.
    if (positions.size() <= kMostNamed) {
        told.reason = SlipMiscopied("l'un des signes est faux, sans doute " + Either(positions));
    }
    return told;
}

}  // namespace hero
