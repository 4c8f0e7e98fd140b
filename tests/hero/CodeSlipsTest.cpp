// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "hero/CodeAlphabet.h"
#include "hero/HeroRoad.h"

namespace {

struct Told {
    std::string reason;
    std::optional<std::string> mended;
};

Told Load(const std::string& code) {
    hero::ReplaySheet replay;
    std::vector<const hero::SheetAction*> road;
    Told told;
    told.reason = hero::BuildHeroFromCode(code, replay, road, &told.mended);
    return told;
}

// The symbols alone, without the hyphens.
std::string Bare(std::string code) {
    std::erase(code, '-');
    return code;
}

std::string Ordinal(std::size_t position) {
    return std::to_string(position + 1) + (position == 0 ? "er" : "e");
}

const std::string kMiscopied = "code mal recopié : ";

// What the reason says of a slip at `first` (and the next symbol, for a swap): the symbol at
// fault, or the two swapped, when it names one; one of those in doubt when it names a few;
// else only that a symbol is wrong. Never another symbol alone, and the code it offers, if
// any, is the one the player meant.
void ExpectPointsAt(const std::string& meant, const std::string& typed, std::size_t first,
                    bool swapped, int& named) {
    const Told told = Load(typed);
    ASSERT_TRUE(told.reason.starts_with(kMiscopied)) << typed << ": " << told.reason;
    if (told.mended) {
        EXPECT_EQ(*told.mended, meant) << typed;
    }
    const std::string one = "le " + Ordinal(first) + " signe semble faux";
    const std::string both =
        "les " + Ordinal(first) + " et " + Ordinal(first + 1) + " signes semblent inversés";
    if (told.reason.find("semble") != std::string::npos) {
        EXPECT_NE(told.reason.find(swapped ? both : one), std::string::npos)
            << typed << ": " << told.reason;
        ++named;
    } else if (told.reason.find("sans doute") != std::string::npos) {
        const bool among =
            told.reason.find("le " + Ordinal(first) + ",") != std::string::npos ||
            told.reason.find("le " + Ordinal(first) + " ") != std::string::npos ||
            told.reason.ends_with("le " + Ordinal(first)) ||
            (swapped && told.reason.find("le " + Ordinal(first + 1)) != std::string::npos);
        EXPECT_TRUE(among) << typed << ": " << told.reason;
    } else {
        EXPECT_EQ(told.reason,
                  kMiscopied + "l'un des signes est faux, le contrôle ne dit pas lequel")
            << typed;
    }
}

// Heroes of several races, the Troll's among them, and the guide's finished Elfe.
const std::vector<std::string> kMeant{"1B8D-1BG6-WX9", "1000-0000-0B8", "1006-MCGW-WCC",
                                      "1001-TEVK-D7H"};

// Every mistype of the sixth symbol is put on the sixth, never on the last; every other
// symbol of the guide's code mistyped is put on itself.
TEST(CodeSlips, AMistypedSymbolIsNeverBlamedOnAnother) {
    for (const std::string& meant : kMeant) {
        int named = 0;
        const std::string symbols = Bare(meant);
        const std::vector<std::size_t> positions =
            meant == kMeant.front() ? std::vector<std::size_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}
                                    : std::vector<std::size_t>{5};
        for (const std::size_t p : positions) {
            for (const char symbol : hero::kCodeSymbols) {
                if (symbol == symbols[p]) continue;
                std::string typed = symbols;
                typed[p] = symbol;
                ExpectPointsAt(meant, typed, p, false, named);
            }
        }
        // Most mistypes are named exactly: the codes that the other symbols would give hold
        // no hero of their race.
        EXPECT_GT(named, static_cast<int>(positions.size() * 31) / 2) << meant;
    }
}

// Two neighbours swapped are said as such, or the few symbols in doubt include them.
TEST(CodeSlips, TwoNeighboursSwappedAreToldAsSuch) {
    for (const std::string& meant : kMeant) {
        int named = 0;
        const std::string symbols = Bare(meant);
        for (std::size_t p = 0; p + 1 < symbols.size(); ++p) {
            if (symbols[p] == symbols[p + 1]) continue;
            std::string typed = symbols;
            std::swap(typed[p], typed[p + 1]);
            ExpectPointsAt(meant, typed, p, true, named);
        }
        EXPECT_GT(named, 0) << meant;
    }
}

// The player's own slips, as the reason reads and with the code offered.
TEST(CodeSlips, TheReasonAndTheCodeOffered) {
    struct Case {
        const char* typed;
        const char* reason;
        const char* mended;
    };
    const Case kCases[] = {
        {"1B8D-1CG6-WX9", "le 6e signe semble faux : « C »", "1B8D-1BG6-WX9"},
        {"1b8d-1cg6-wx9", "le 6e signe semble faux : « c »", "1B8D-1BG6-WX9"},
        {"1B8D-1BG6-WX8", "le 11e signe semble faux : « 8 »", "1B8D-1BG6-WX9"},
        {"2B8D-1BG6-WX9", "le 1er signe semble faux : « 2 »", "1B8D-1BG6-WX9"},
        {"1B8D-B1G6-WX9", "les 5e et 6e signes semblent inversés : « B1 »", "1B8D-1BG6-WX9"},
        {"1000-0000-0B9", "l'un des signes est faux, sans doute le 9e, le 10e ou le 11e", ""},
    };
    for (const Case& c : kCases) {
        const Told told = Load(c.typed);
        EXPECT_EQ(told.reason, kMiscopied + c.reason) << c.typed;
        EXPECT_EQ(told.mended.value_or(""), c.mended) << c.typed;
    }
}

}  // namespace
