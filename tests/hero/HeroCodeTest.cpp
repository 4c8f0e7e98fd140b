// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "hero/CodeAlphabet.h"
#include "hero/CodeCheck.h"
#include "ConfirmedHero.h"
#include "hero/HeroCode.h"

namespace {

using hero::HeroContent;
using hero_test::Confirmed;
using rules::attack::AttackDice;
using rules::race::Race;

struct NamedHero {
    const char* name;
    HeroContent hero;
};
void PrintTo(const NamedHero& h, std::ostream* out) { *out << h.name; }

// Heroes at the corners of what a code holds: every race's extremes, the largest attack, the
// guide's Elfe, heroes the sheet will refuse but the code can still spell.
const std::vector<NamedHero>& Heroes() {
    static const std::vector<NamedHero> heroes{
        {"FreshHomme", hero::UnconfirmedHero(Race::Homme)},
        {"UnconfirmedTroll", hero::UnconfirmedHero(Race::Troll)},
        {"UnconfirmedFee", hero::UnconfirmedHero(Race::Fee)},
        {"GuideElfe",
         Confirmed(Race::Elfe, {4, 4, 6, 20, 4, 36}, AttackDice{1, 12, '+', 3}, {2, 0, 0, 0, 3})},
        {"BareMagicien", Confirmed(Race::Magicien, {2, 1, 2, 0, 2, 0})},
        {"MagicienAtEveryMaximum", Confirmed(Race::Magicien, {8, 6, 8, 36, 9, 48},
                                             AttackDice{4, 20, '+', 5}, {5, 5, 5, 5, 5})},
        {"VoleurAtEveryMaximum", Confirmed(Race::Voleur, {4, 7, 9, 54, 10, 58},
                                           AttackDice{4, 20, '-', 5}, {5, 5, 5, 5, 5})},
        {"HommeWithMalus", Confirmed(Race::Homme, {1, 1, 1, 0, 1, 0}, AttackDice{2, 6, '-', 3})},
        {"FeeAtChanceMaximum", Confirmed(Race::Fee, {0, 0, 8, 0, 10, 100}, {}, {0, 0, 0, 0, 5})},
        {"ConfirmedTroll", Confirmed(Race::Troll, {3, 2, 4, 0, 1, 0})},
        {"FeeWithAttack", Confirmed(Race::Fee, {0, 0, 1, 0, 10, 72}, AttackDice{1, 4, '+', 0})},
        {"ElfeChanceOneStepPast", Confirmed(Race::Elfe, {1, 1, 1, 0, 2, 52})},
    };
    return heroes;
}

std::string Bare(const std::string& code) {
    std::string s;
    for (char c : code) {
        if (c != '-') s += c;
    }
    return s;
}

class CodeRoundTrip : public ::testing::TestWithParam<NamedHero> {};

// A hero's code reads back as the same hero, in eleven symbols of four-symbol groups headed
// by the version.
TEST_P(CodeRoundTrip, CodeReadsBackAsTheSameHero) {
    const auto code = hero::EncodeContent(GetParam().hero);
    ASSERT_TRUE(code.has_value());
    ASSERT_EQ(code->size(), 13u) << *code;
    EXPECT_EQ((*code)[0], hero::kCodeVersion);
    EXPECT_EQ((*code)[4], '-');
    EXPECT_EQ((*code)[9], '-');
    EXPECT_EQ(Bare(*code).find_first_not_of(hero::kCodeSymbols), std::string::npos) << *code;
    const hero::CodeRead read = hero::DecodeCode(*code);
    EXPECT_EQ(read.error, "");
    ASSERT_TRUE(read.hero.has_value());
    EXPECT_EQ(*read.hero, GetParam().hero);
}

INSTANTIATE_TEST_SUITE_P(Heroes, CodeRoundTrip, ::testing::ValuesIn(Heroes()),
                         [](const auto& info) { return std::string(info.param.name); });

// Different heroes never share a code.
TEST(HeroCode, DifferentHeroesHaveDifferentCodes) {
    std::set<std::string> codes;
    for (const NamedHero& h : Heroes()) codes.insert(*hero::EncodeContent(h.hero));
    EXPECT_EQ(codes.size(), Heroes().size());
}

// A code is read as a player may copy it: in lower case, with I, L and O for 1, 1 and 0,
// with blanks or without hyphens.
TEST(HeroCode, CopiesThatReadTheSame) {
    const HeroContent elfe = Heroes()[3].hero;
    const std::string code = *hero::EncodeContent(elfe);
    std::string lower = code;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::string lookAlikes = code;
    for (char& c : lookAlikes) c = c == '1' ? 'l' : c == '0' ? 'O' : c;
    std::string spaced = Bare(code);
    spaced.insert(5, "  ");
    spaced.insert(2, "\t");
    for (const std::string& copy : {lower, lookAlikes, Bare(code), spaced, " " + code + " "}) {
        const hero::CodeRead read = hero::DecodeCode(copy);
        ASSERT_TRUE(read.hero.has_value()) << copy << ": " << read.error;
        EXPECT_EQ(*read.hero, elfe) << copy;
    }
}

// Every weight of the check differs from every other and from the check's own, and the field
// has no divisors of zero. The check being a sum of weight times symbol, one symbol changed
// by d changes it by weight*d and two symbols a and b swapped change it by (weight1+weight2)*
// (a+b): never zero. So this proves for every code what the next test tries on a few.
TEST(CodeCheck, WeightsAreDistinctAndTheFieldHasNoZeroDivisors) {
    std::set<int> weights{1};
    for (std::size_t p = 0; p < hero::kMaxCheckedSymbols; ++p) {
        const int w = hero::SymbolWeight(p);
        EXPECT_NE(w, 0) << p;
        EXPECT_TRUE(weights.insert(w).second) << "position " << p << " weighs as another";
    }
    for (int a = 1; a < 32; ++a) {
        for (int b = 1; b < 32; ++b) ASSERT_NE(hero::FieldProduct(a, b), 0) << a << "*" << b;
    }
    // Products are those of the field: a times its inverse is 1 for some inverse.
    for (int a = 1; a < 32; ++a) {
        int ones = 0;
        for (int b = 1; b < 32; ++b) ones += hero::FieldProduct(a, b) == 1;
        EXPECT_EQ(ones, 1) << a;
    }
}

class MistypedCode : public ::testing::TestWithParam<NamedHero> {};

// Every single symbol mistyped, every two symbols swapped, a symbol dropped or doubled:
// each is refused as miscopied, or as a version this program does not read.
TEST_P(MistypedCode, EveryOneSymbolSlipIsRefused) {
    const std::string code = Bare(*hero::EncodeContent(GetParam().hero));
    const auto refused = [](const std::string& text) {
        const hero::CodeRead read = hero::DecodeCode(text);
        return !read.hero && (read.error.starts_with("code mal recopié : ") ||
                              read.error.starts_with("ce code est d'une version"));
    };
    for (std::size_t i = 0; i < code.size(); ++i) {
        for (const char symbol : hero::kCodeSymbols) {
            if (symbol == code[i]) continue;
            std::string typo = code;
            typo[i] = symbol;
            EXPECT_TRUE(refused(typo)) << typo << " for " << code;
        }
        // Neighbours first of all, but two symbols swapped anywhere are caught as well.
        for (std::size_t j = i + 1; j < code.size(); ++j) {
            if (code[i] == code[j]) continue;
            std::string swapped = code;
            std::swap(swapped[i], swapped[j]);
            EXPECT_TRUE(refused(swapped)) << swapped << " for " << code;
        }
        std::string dropped = code;
        dropped.erase(i, 1);
        EXPECT_TRUE(refused(dropped)) << dropped;
        std::string doubled = code;
        doubled.insert(i, 1, code[i]);
        EXPECT_TRUE(refused(doubled)) << doubled;
    }
}

INSTANTIATE_TEST_SUITE_P(Heroes, MistypedCode, ::testing::ValuesIn(Heroes()),
                         [](const auto& info) { return std::string(info.param.name); });

struct BadText {
    const char* name;
    std::string text;
    std::string error;
};
void PrintTo(const BadText& t, std::ostream* out) { *out << t.name; }

class UnreadableCode : public ::testing::TestWithParam<BadText> {};

// A text that is no code gets the reason it is none.
TEST_P(UnreadableCode, IsRefusedWithItsReason) {
    const hero::CodeRead read = hero::DecodeCode(GetParam().text);
    EXPECT_FALSE(read.hero.has_value());
    EXPECT_EQ(read.error, GetParam().error);
}

const std::string kElfeCode = *hero::EncodeContent(Heroes()[3].hero);

std::string WithSymbol(std::size_t at, char symbol) {
    std::string s = Bare(kElfeCode);
    s[at] = symbol;
    return s;
}

// A code of another version, with its own check made right.
std::string OfVersion(char version) {
    std::string s = Bare(kElfeCode);
    s[0] = version;
    std::vector<int> values;
    for (std::size_t i = 0; i + 1 < s.size(); ++i) values.push_back(*hero::ValueOfSymbol(s[i]));
    s.back() = hero::SymbolOf(hero::CheckValue(values));
    return s;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, UnreadableCode,
    ::testing::Values(
        BadText{"Empty", "", "code mal recopié : 0 caractère au lieu de 11"},
        BadText{"OnlyHyphens", "----  -", "code mal recopié : 0 caractère au lieu de 11"},
        BadText{"OneSymbol", "1", "code mal recopié : 1 caractère au lieu de 11"},
        BadText{"OneSymbolShort", Bare(kElfeCode).substr(0, 10),
                "code mal recopié : il manque un signe"},
        BadText{"OneSymbolLeftOutInside", Bare(kElfeCode).erase(4, 1),
                "code mal recopié : il manque un signe"},
        BadText{"OneSymbolTooMany", Bare(kElfeCode).insert(6, "7"),
                "code mal recopié : un signe de trop"},

        BadText{"LetterU", WithSymbol(3, 'U'),
                "code mal recopié : « U » ne peut pas figurer dans un code"},
        BadText{"Punctuation", WithSymbol(5, '*'),
                "code mal recopié : « * » ne peut pas figurer dans un code"},
        BadText{"NotAscii", "1K3Q-\xC3\xA9TM2-D7X",
                "code mal recopié : un caractère qui n'est ni une lettre ni un chiffre ne "
                "peut pas figurer dans un code"},
        BadText{"NullByte", std::string("1K3Q\0TM2D7X", 11),
                "code mal recopié : un caractère qui n'est ni une lettre ni un chiffre ne "
                "peut pas figurer dans un code"},
        BadText{"FarTooLong", std::string(5000, '7'),
                "code mal recopié : un code a 11 caractères, celui-ci bien plus"},
        BadText{"NewerRules", OfVersion('2'),
                "ce code suit les règles 2, plus récentes que celles de ce programme (règles 1)"
                " : il faut une version plus récente de Veldranox"},
        BadText{"RulesZero", OfVersion('0'),
                "ce code suit les règles 0, que ce programme (règles 1) ne sait pas rejouer"}),
    [](const auto& info) { return std::string(info.param.name); });

struct Unspellable {
    const char* name;
    HeroContent hero;
};
void PrintTo(const Unspellable& h, std::ostream* out) { *out << h.name; }

class UnspellableHero : public ::testing::TestWithParam<Unspellable> {};

// What no sheet can hold and the code cannot spell gets no code rather than another hero's.
TEST_P(UnspellableHero, GetsNoCode) { EXPECT_FALSE(hero::EncodeContent(GetParam().hero)); }

HeroContent UnconfirmedWith(Race race, auto change) {
    HeroContent h = hero::UnconfirmedHero(race);
    change(h);
    return h;
}

INSTANTIATE_TEST_SUITE_P(
    Heroes, UnspellableHero,
    ::testing::Values(
        Unspellable{"UnconfirmedWithMagic",
                    UnconfirmedWith(Race::Elfe, [](HeroContent& h) { h.magic[0] = 1; })},
        Unspellable{"UnconfirmedWithAttack",
                    UnconfirmedWith(Race::Elfe,
                                    [](HeroContent& h) {
                                        h.attack = AttackDice{1, 4, '+', 0};
                                    })},
        Unspellable{"UnconfirmedWithForce",
                    UnconfirmedWith(Race::Nain, [](HeroContent& h) { h.attributes[1] = 3; })},
        Unspellable{"BelowMinimum", Confirmed(Race::Barbare, {2, 2, 3, 0, 1, 0})},
        Unspellable{"BetweenTwoSteps", Confirmed(Race::Homme, {1, 1, 1, 3, 1, 0})},
        Unspellable{"ForceAboveMaximum", Confirmed(Race::Homme, {1, 9, 1, 0, 1, 0})},
        Unspellable{"ChanceBeyondAnyCode", Confirmed(Race::Homme, {1, 1, 1, 0, 1, 2000000000})},
        Unspellable{"MagicLevelSix",
                    Confirmed(Race::Magicien, {2, 1, 2, 0, 2, 0}, {}, {6, 0, 0, 0, 0})},
        Unspellable{"SevenFaces",
                    Confirmed(Race::Homme, {1, 1, 1, 0, 1, 0}, AttackDice{1, 7, '+', 0})},
        Unspellable{"FiveDice",
                    Confirmed(Race::Homme, {1, 1, 1, 0, 1, 0}, AttackDice{5, 4, '+', 0})},
        Unspellable{"MinusZero",
                    Confirmed(Race::Homme, {1, 1, 1, 0, 1, 0}, AttackDice{1, 4, '-', 0})},
        Unspellable{"BonusSix",
                    Confirmed(Race::Homme, {1, 1, 1, 0, 1, 0}, AttackDice{1, 4, '+', 6})}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
