// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ConfirmedHero.h"
#include "hero/HeroCode.h"
#include "session/HeroSheet.h"

namespace {

using hero::HeroContent;
using hero_test::Confirmed;
using rules::attack::AttackDice;
using rules::race::Race;

// A code as a player may hold it on paper, and the hero it must always give. The heroes are
// written by hand from the races' profiles, most at a bound of their race, so that a change of
// a bound, a price or the packing fails here by the hero's name: the code would then spell
// another hero, which the rules' identity must prevent (docs/hero-file.md).
struct PinnedCode {
    const char* name;
    const char* code;
    HeroContent hero;
    const char* refusal;  // empty when the sheet allows the hero, else a part of its reason
};
void PrintTo(const PinnedCode& p, std::ostream* out) { *out << p.name; }

const std::vector<PinnedCode> kPinnedCodes{
    // 76 demi-points: every box of magic (25), and 1D8+0 at 9, just above the minimum of 8.
    {"MagicienEveryBoxAtMinima", "1000-01Q1-R0K",
     Confirmed(Race::Magicien, {2, 1, 2, 0, 2, 0}, AttackDice{1, 8, '+', 0}, {5, 5, 5, 5, 5}), ""},
    // Point De Vie at 8 (24) and Chance at 48 (24), both maxima.
    {"MagicienPointDeVieAndChanceAtMaximum", "1G2J-AJKG-G82",
     Confirmed(Race::Magicien, {8, 1, 2, 0, 2, 48}), ""},
    // The sheet as "OK" opens it.
    {"FreshHomme", "1000-0000-01K", hero::UnconfirmedHero(Race::Homme), ""},
    // 80 demi-points to the last: Point De Vie, Force, Endurance and Initiative at their maxima
    // (24 + 14 + 7 + 23), Vitesse at 7 (12).
    {"HommeFinishedAtFourMaxima", "1143-GACX-89Z", Confirmed(Race::Homme, {7, 8, 8, 46, 7, 0}), ""},
    // 1D20+4 costs 29, the Barbare's maximum; Chance at 30, its maximum.
    {"BarbareAttackAtMaximumCost", "17CZ-4F9M-RAS",
     Confirmed(Race::Barbare, {3, 2, 3, 0, 1, 30}, AttackDice{1, 20, '+', 4}), ""},
    {"TrollSelected", "1000-0000-03M", hero::UnconfirmedHero(Race::Troll), ""},
    {"TrollConfirmed", "1000-0000-0B8", Confirmed(Race::Troll, {3, 2, 4, 0, 1, 0}), ""},
    // 1D10+0 costs 11, the Nain's minimum; Initiative at 50 and Vitesse at 5, both maxima.
    {"NainAttackAtMinimumCost", "10QR-GVB1-8C4",
     Confirmed(Race::Nain, {3, 2, 2, 50, 5, 0}, AttackDice{1, 10, '+', 0}), ""},
    // The players' guide's Elfe, whose code the README prints.
    {"GuideElfe", "1B8D-1BG6-WX9",
     Confirmed(Race::Elfe, {4, 4, 6, 20, 4, 36}, AttackDice{1, 12, '+', 3}, {2, 0, 0, 0, 3}), ""},
    // Force at 5 and Chance at 50, both maxima.
    {"ElfeForceAndChanceAtMaximum", "1FB5-WY27-GDP", Confirmed(Race::Elfe, {1, 5, 1, 0, 2, 50}),
     ""},
    // One step of Chance past the Elfe's 50: the code spells it, the sheet refuses it.
    {"ElfeChanceOneStepPast", "1FYT-9MDN-0DP", Confirmed(Race::Elfe, {1, 1, 1, 0, 2, 52}),
     "Chance au-delà de 50"},
    // 1D6-1 costs 6, the Voleur's minimum; Point De Vie, Initiative and Vitesse at maxima.
    {"VoleurAtMaximaWithCheapestAttack", "10YB-4WBB-8ES",
     Confirmed(Race::Voleur, {4, 1, 1, 54, 10, 0}, AttackDice{1, 6, '-', 1}), ""},
    // 26 demi-points to the last: Endurance at 8 (7), Chance at 100 (14), a box of each colour.
    {"FeeFinishedAtEveryMaximum", "1001-TEVK-D7H",
     Confirmed(Race::Fee, {0, 0, 8, 0, 10, 100}, {}, {1, 1, 1, 1, 1}), ""},
    {"FeeWithAttack", "1000-00BC-GF4",
     Confirmed(Race::Fee, {0, 0, 1, 0, 10, 72}, AttackDice{1, 4, '+', 0}),
     "le bouton « Attaque » est grisé"},
};

class PinnedCodes : public testing::TestWithParam<PinnedCode> {};

// A pinned code reads as its hero, the hero is spelt by that code, and the sheet loads it, or
// refuses it for its reason, as it did when the code was pinned.
TEST_P(PinnedCodes, GiveTheirHeroForGood) {
    const PinnedCode& p = GetParam();
    EXPECT_EQ(hero::EncodeContent(p.hero).value_or("none"), p.code);
    const hero::CodeRead read = hero::DecodeCode(p.code);
    ASSERT_EQ(read.error, "");
    ASSERT_TRUE(read.hero.has_value());
    EXPECT_EQ(*read.hero, p.hero);

    session::HeroSheet sheet;
    const std::string reason = sheet.session.LoadCode(p.code);
    if (std::string(p.refusal).empty()) {
        ASSERT_EQ(reason, "");
        EXPECT_EQ(hero::ContentOf(sheet.session.Summary()), p.hero);
    } else {
        EXPECT_NE(reason.find(p.refusal), std::string::npos) << reason;
    }
}

INSTANTIATE_TEST_SUITE_P(Heroes, PinnedCodes, testing::ValuesIn(kPinnedCodes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
