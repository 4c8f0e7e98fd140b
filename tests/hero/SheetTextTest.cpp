// SPDX-License-Identifier: GPL-3.0-or-later
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "hero/HeroCode.h"
#include "hero/HeroContent.h"
#include "hero/SheetText.h"
#include "support/Heroes.h"

namespace {

using testing::Contains;
using testing::StartsWith;
using testing_support::HeroRecipe;
using testing_support::SampleHeroes;

const HeroRecipe& Recipe(std::string_view label) {
    for (const HeroRecipe& r : SampleHeroes()) {
        if (r.label == label) return r;
    }
    throw std::invalid_argument("no sample hero " + std::string(label));
}

hero::HeroSummary SummaryOf(std::string_view label) {
    session::Sheet sheet;
    testing_support::Build(Recipe(label), sheet);
    return hero::Summarise(sheet.Model());
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        lines.push_back(text.substr(start, end - start));
    }
    return lines;
}

// The whole text of a named, finished hero: the order of the items, the code beside the race,
// the blank lines between the groups, the race's texts without their capital headings, and the
// final newline.
TEST(SheetText, NamedFinishedFeeReadsWhole) {
    const std::string text = hero::SheetText(SummaryOf("FinishedFeeWithoutAttack"), "Lysandre");
    EXPECT_EQ(text,
              "Lysandre\n"
              "Race : Fée\n"
              "Code du héros : 1001-TEVF-PFC\n"
              "\n"
              "Description : La fée voit bien dans l'obscurité et peut voler dans les airs sans "
              "se faire repéré par la plupart des créatures grâce à sa petite taille. Une fée "
              "est trop petite et trop faible pour participé à n'importe quel combat.\n"
              "Capacité : Lévitation, Reconnaissance\n"
              "Vice : Inoffensive\n"
              "\n"
              "Attributs (minimum et maximum de la race) :\n"
              "- Point De Vie : 0 (0 à 0)\n"
              "- Force : 0 (0 à 0)\n"
              "- Endurance : 8 (1 à 8)\n"
              "- Initiative : 0 (0 à 0)\n"
              "- Vitesse : 10 (10 à 10)\n"
              "- Chance : 100 (72 à 100)\n"
              "Attaque : aucune\n"
              "\n"
              "Magie :\n"
              "- Blanc : 0 niveau sur 5\n"
              "- Bleu : 0 niveau sur 5\n"
              "- Noir : 0 niveau sur 5\n"
              "- Rouge : 5 niveaux sur 5\n"
              "- Vert : 0 niveau sur 5\n"
              "\n"
              "Demi-points restants : 0\n"
              "Points de magie restants : 0\n"
              "Héros terminé : tous ses demi-points sont dépensés.\n");
}

struct TextCase {
    std::string_view label;  // a sample hero
    std::string_view name;
    std::vector<std::string_view> lines;  // lines the text must hold, the title first
};
void PrintTo(const TextCase& c, std::ostream* out) { *out << c.label; }

class SheetTextOf : public testing::TestWithParam<TextCase> {};

// Each hero's text opens with its title and holds the lines that tell its race, its figures,
// its attack or the lack of one, its magic and whether it is done.
TEST_P(SheetTextOf, HoldsItsLines) {
    const TextCase& c = GetParam();
    const auto lines = Lines(hero::SheetText(SummaryOf(c.label), c.name));
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), c.lines.front());
    for (std::string_view expected : c.lines) {
        EXPECT_THAT(lines, Contains(std::string(expected)));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Heroes, SheetTextOf,
    testing::Values(
        TextCase{"FreshSheet",
                 "",
                 {"Héros sans nom", "Race : Homme/Femme", "Code du héros : 1000-0000-01K",
                  "Capacité : Charisme", "Vice : Avarice", "- Point De Vie : 1 (1 à 7)",
                  "- Initiative : 0 (0 à 46)", "Attaque : aucune", "- Vert : 0 niveau sur 5",
                  "Demi-points restants : 80", "Points de magie restants : 5",
                  "Héros inachevé : race à valider, 80 demi-points à dépenser."}},
        TextCase{"FinishedElfe",
                 "Aëlys",
                 {"Aëlys", "Race : Elfe",
                  "Description : Plus sage de toute les créature, quand un elfe prend une "
                  "décision c'est toujours la meilleur. Il n'a pas de défaut apparent mais sa "
                  "longue vie lui a permis d'être plus vigilant, il redoute un danger quelconque.",
                  "Capacité : Sagesse", "Vice : Peur", "- Initiative : 50 (0 à 50)",
                  "- Vitesse : 5 (2 à 8)", "Attaque : 1D10+0", "- Blanc : 2 niveaux sur 5",
                  "- Bleu : 0 niveau sur 5", "- Vert : 3 niveaux sur 5", "Demi-points restants : 0",
                  "Points de magie restants : 0",
                  "Héros terminé : tous ses demi-points sont dépensés."}},
        TextCase{"FinishedMagicienWithEveryBox",
                 "Morgane",
                 {"Morgane", "Race : Magicien/Magicienne",
                  "Capacité : Magie (blanc, bleu, noir, rouge, vert)", "Vice : Corruption",
                  "- Point De Vie : 8 (2 à 8)", "Attaque : 1D8+0", "- Blanc : 5 niveaux sur 5",
                  "- Vert : 5 niveaux sur 5", "Points de magie restants : 0"}},
        TextCase{"UnfinishedBarbareWithAttack",
                 "",
                 {"Héros sans nom", "Race : Barbare", "Attaque : 1D20+0", "- Noir : 1 niveau sur 5",
                  "Demi-points restants : 42", "Points de magie restants : 4",
                  "Héros inachevé : 42 demi-points à dépenser."}},
        // A name from a file may hold line breaks and tabs, or nothing but blanks.
        TextCase{"FinishedVoleur",
                 "\tRenard\n  le Gris \r",
                 {"Renard le Gris", "Race : Voleur/Voleuse"}},
        TextCase{"FinishedNain", " \n ", {"Héros sans nom", "Race : Nain/Naine"}}),
    [](const testing::TestParamInfo<TextCase>& info) { return std::string(info.param.label); });

// The last demi-point is counted in the singular, as the sheet counts it.
TEST(SheetText, OneDemiPointLeftIsSingular) {
    hero::HeroSummary s = SummaryOf("FinishedVoleur");
    s.demiPoints = 1;
    s.finished = false;
    const auto lines = Lines(hero::SheetText(s, ""));
    EXPECT_EQ(lines.back(), "Héros inachevé : 1 demi-point à dépenser.");
}

// The code in each hero's text is the one that loads that very hero back, and not a
// neighbour's: read back, it spells the hero's race, values, attack and levels.
TEST(SheetText, CodeLineReadsBackAsTheHero) {
    constexpr std::string_view kPrefix = "Code du héros : ";
    for (const HeroRecipe& r : SampleHeroes()) {
        const hero::HeroSummary s = SummaryOf(r.label);
        const auto lines = Lines(hero::SheetText(s, "Nom"));
        ASSERT_THAT(lines, Contains(StartsWith(std::string(kPrefix)))) << r.label;
        const auto line = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) {
            return l.starts_with(kPrefix);
        });
        EXPECT_EQ(line - lines.begin(), 2) << r.label << ": not beside the name and the race";
        const hero::CodeRead read = hero::DecodeCode(line->substr(kPrefix.size()));
        ASSERT_TRUE(read.hero) << r.label << ": " << read.error;
        EXPECT_EQ(*read.hero, hero::ContentOf(s)) << r.label;
    }
}

// A summary that no sheet can hold has no code to give, and its text says nothing of one
// rather than print a code that would load some other hero.
TEST(SheetText, SummaryWithoutCodeHasNoCodeLine) {
    hero::HeroSummary s = SummaryOf("FinishedNain");
    s.attributes[0].value = s.attributes[0].minimum - 1;
    ASSERT_FALSE(hero::EncodeCode(s));
    const std::string text = hero::SheetText(s, "");
    EXPECT_EQ(text.find("Code du héros"), std::string::npos) << text;
    EXPECT_EQ(hero::SheetContentOf(s, "").code, "");
}

// Every sample hero marked finished is finished, and the verdict says so whichever it is.
TEST(SheetText, VerdictFollowsTheSummary) {
    for (const HeroRecipe& r : SampleHeroes()) {
        const hero::HeroSummary s = SummaryOf(r.label);
        EXPECT_EQ(s.finished, r.finish) << r.label;
        EXPECT_EQ(hero::SheetContentOf(s, "").verdict.starts_with("Héros terminé"), s.finished)
            << r.label;
    }
}

}  // namespace
