// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "forms/MagicGridShape.h"
#include "forms/SheetControls.h"
#include "hero/HeroNames.h"
#include "hero/RulesIdentity.h"
#include "rules/attack/AttackDice.h"
#include "rules/attributes/AttributeRow.h"
#include "rules/magic/MagicGrid.h"
#include "rules/race/RaceProfiles.h"
#include "session/HeroSheet.h"

namespace {

namespace sheet = forms::form2::controls;
using rules::race::kRaceProfiles;

// One table that the rules read, written out as text: what its fingerprint is taken of, and what
// a failure shows.
struct Table {
    std::string name;
    std::string text;
};

void Add(std::string& text, std::string_view word, int value) {
    text += std::string(word) + "=" + std::to_string(value) + " ";
}

std::string RaceBounds() {
    std::string t;
    for (const auto& p : kRaceProfiles) {
        t += std::string(hero::RaceWord(p.race)) + ": ";
        for (std::size_t a = 0; a < p.attributes.size(); ++a) {
            const std::string word(hero::kAttributeWords[a]);
            Add(t, word + ".min", p.attributes[a].minimum);
            Add(t, word + ".max", p.attributes[a].maximum);
        }
        Add(t, "attack.min", p.attackCost.minimum);
        Add(t, "attack.max", p.attackCost.maximum);
        t += "\n";
    }
    return t;
}

std::string Budgets() {
    std::string t;
    for (const auto& p : kRaceProfiles) {
        t += std::string(hero::RaceWord(p.race)) + ": ";
        Add(t, "total", p.total);
        Add(t, "price", p.price);
        t += "\n";
    }
    return t;
}

std::string MagicPoints() {
    std::string t;
    for (const auto& p : kRaceProfiles) {
        Add(t, hero::RaceWord(p.race), p.magicPoints);
    }
    Add(t, "rows", forms::kMagicRows);
    Add(t, "levels", forms::kMagicColumns);
    return t;
}

std::string StepPrices() {
    std::string t;
    for (std::size_t a = 0; a < rules::attributes::kSteps.size(); ++a) {
        const std::string word(hero::kAttributeWords[a]);
        Add(t, word + ".gain", rules::attributes::kSteps[a].gain);
        Add(t, word + ".price", rules::attributes::kSteps[a].price);
    }
    return t;
}

std::string PanelDice() {
    std::string t;
    for (const int faces : rules::attack::kFacesLadder) Add(t, "faces", faces);
    Add(t, "count.min", rules::attack::kMinCount);
    Add(t, "count.max", rules::attack::kMaxCount);
    Add(t, "bonus.max", rules::attack::kMaxBonus);
    return t;
}

// The price of every dice the panel can show, by the cost rule and its table of bonus terms.
std::string AttackCosts() {
    using rules::attack::AttackDice;
    std::string t;
    for (int count = rules::attack::kMinCount; count <= rules::attack::kMaxCount; ++count) {
        for (const int faces : rules::attack::kFacesLadder) {
            for (int bonus = -rules::attack::kMaxBonus; bonus <= rules::attack::kMaxBonus;
                 ++bonus) {
                const AttackDice dice{count, faces, bonus < 0 ? '-' : '+',
                                      bonus < 0 ? -bonus : bonus};
                t += std::to_string(AttackCost(dice)) + " ";
            }
        }
        t += "\n";
    }
    return t;
}

// What the sheet itself answers, for the rules that are held in its handlers rather than in a
// table: each race confirmed, its balance and magic points, which plus buttons it offers and
// what one step of each costs, and what a box of magic costs.
std::string SheetAnswers() {
    std::string t;
    for (std::size_t r = 0; r < kRaceProfiles.size(); ++r) {
        session::HeroSheet hero(session::Recording::Off);
        hero.Click(sheet::kRaceOptions[r]);
        const bool confirmed = hero.Click(sheet::kConfirmRace).recorded;
        t += std::string(hero::kRaceWords[r]) + ": ";
        Add(t, "confirmed", confirmed);
        const auto balance = [&] {
            return static_cast<int>(hero.Sheet().CaptionValue(sheet::kBalance));
        };
        const auto magic = [&] {
            return static_cast<int>(hero.Sheet().CaptionValue(sheet::kMagicPoints));
        };
        Add(t, "balance", balance());
        Add(t, "magic", magic());
        if (confirmed) {
            for (std::size_t a = 0; a < sheet::kAttributeControls.size(); ++a) {
                const int before = balance();
                const bool offered = hero.Click(sheet::kAttributeControls[a].plus).recorded;
                Add(t, std::string(hero::kAttributeWords[a]) + ".step",
                    offered ? before - balance() : -1);
                if (offered) hero.session.Undo();
            }
            const int before = balance();
            const int magicBefore = magic();
            hero.Click(rules::magic::Box(rules::magic::MagicColour::Blanc, 1));
            Add(t, "box.demiPoints", before - balance());
            Add(t, "box.magic", magicBefore - magic());
            Add(t, "attack.offered", hero.Sheet().Enabled(sheet::kAttack));
        }
        t += "\n";
    }
    return t;
}

std::vector<Table> RulesTables() {
    return {{"race bounds (kRaceProfiles: attributes, attackCost)", RaceBounds()},
            {"budgets (kRaceProfiles: total, price)", Budgets()},
            {"magic points (kRaceProfiles: magicPoints; the grid)", MagicPoints()},
            {"step prices (kSteps)", StepPrices()},
            {"panel dice (kFacesLadder, kMinCount, kMaxCount, kMaxBonus)", PanelDice()},
            {"attack cost (AttackCost, kBonusTerms)", AttackCosts()},
            {"sheet answers (the race, attribute and magic handlers)", SheetAnswers()}};
}

// FNV-1a, 64 bits: enough to tell one table's text from the next.
std::uint64_t Fingerprint(std::string_view text) {
    std::uint64_t h = 14695981039346656037u;
    for (const char c : text) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211u;
    }
    return h;
}

struct PinnedTable {
    const char* name;
    std::uint64_t fingerprint;
};
struct PinnedRules {
    int rules;
    std::vector<PinnedTable> tables;
};

// The tables' fingerprints for each rules' identity. A new identity adds its own row here; the
// rows of the old ones stay, as the program may still replay them.
const std::vector<PinnedRules> kPinned{
    {1,
     {{"race bounds (kRaceProfiles: attributes, attackCost)", 0xe95a26d753268a31u},
      {"budgets (kRaceProfiles: total, price)", 0xbf066c42098ff25cu},
      {"magic points (kRaceProfiles: magicPoints; the grid)", 0x4d518f1fedd7caffu},
      {"step prices (kSteps)", 0x150d68d3b1471510u},
      {"panel dice (kFacesLadder, kMinCount, kMaxCount, kMaxBonus)", 0xf17e9d035c296b89u},
      {"attack cost (AttackCost, kBonusTerms)", 0xbfc30ab096651323u},
      {"sheet answers (the race, attribute and magic handlers)", 0x884b640f0f1e0646u}}},
};

std::string Hex(std::uint64_t n) {
    char text[19];
    std::snprintf(text, sizeof text, "0x%016llx", static_cast<unsigned long long>(n));
    return text;
}

// No table that the rules read changes while the rules' identity stays: whoever changes one
// raises hero::kRules, decides what becomes of the heroes of the old rules (docs/hero-file.md)
// and pins the new fingerprints.
TEST(RulesFingerprint, EveryTableMatchesTheRulesIdentity) {
    const PinnedRules* pinned = nullptr;
    for (const PinnedRules& p : kPinned) {
        if (p.rules == hero::kRules) pinned = &p;
    }
    const std::vector<Table> tables = RulesTables();
    std::string rows;
    for (const Table& t : tables)
        rows += "      {\"" + t.name + "\", " + Hex(Fingerprint(t.text)) + "u},\n";
    ASSERT_NE(pinned, nullptr) << "the rules " << hero::kRules
                               << " have no fingerprints: pin them, after deciding what becomes "
                                  "of the heroes of the rules before (docs/hero-file.md):\n"
                               << rows;
    ASSERT_EQ(pinned->tables.size(), tables.size()) << rows;
    for (std::size_t i = 0; i < tables.size(); ++i) {
        EXPECT_EQ(pinned->tables[i].name, tables[i].name);
        EXPECT_EQ(Hex(pinned->tables[i].fingerprint), Hex(Fingerprint(tables[i].text)))
            << "the table « " << tables[i].name << " » changed while the rules stay "
            << hero::kRules << ": raise hero::kRules, decide what becomes of the heroes built "
            << "with the rules before (docs/hero-file.md), and pin the new fingerprints. "
            << "The table now reads:\n"
            << tables[i].text;
    }
}

}  // namespace
