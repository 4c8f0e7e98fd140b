// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "forms/SheetControls.h"
#include "hero/HeroExport.h"
#include "hero/OutputRule.h"
#include "session/HeroSheet.h"
#include "support/Heroes.h"
#include "support/TempFolder.h"

namespace {

namespace controls = forms::form2::controls;
using forms::Race;

using Json = nlohmann::json;
using testing_support::TempFolder;

// The guide's Elfe, 1B8D-1BG6-WX9, named and with notes that HTML must escape.
hero::ExportedHero Aelys() {
    session::HeroSheet sheet;
    EXPECT_EQ(sheet.session.LoadCode("1B8D-1BG6-WX9"), "");
    return {.summary = sheet.session.Summary(),
            .name = "Aélys",
            .notes = "Née à Lórien.\nCherche sa sœur & son <épée>.\n\nDoit 3 pièces à l'auberge.\n",
            .play = std::nullopt};
}

std::vector<hero::ExportedHero> SampleHeroes() {
    std::vector<hero::ExportedHero> heroes;
    for (const testing_support::HeroRecipe& recipe : testing_support::SampleHeroes()) {
        session::Sheet sheet;
        testing_support::Build(recipe, sheet);
        heroes.push_back({hero::Summarise(sheet.Model()), std::string(recipe.label), "", {}});
    }
    return heroes;
}

// Every key's path with the kind of its value: what a reader of the actor depends on.
void ShapeOf(const Json& j, const std::string& at, std::vector<std::string>& shape) {
    shape.push_back(at + ":" + j.type_name());
    if (!j.is_object()) return;
    for (const auto& [key, value] : j.items()) ShapeOf(value, at + "/" + key, shape);
}

std::vector<std::string> ShapeOf(const Json& j) {
    std::vector<std::string> shape;
    ShapeOf(j, "", shape);
    return shape;
}

// The Elfe's actor is the reference stored beside the tests, key for key.
TEST(FoundryActor, IsTheStoredReference) {
    const Json reference = Json::parse(testing_support::ReadFile(VELDRANOX_FOUNDRY_REFERENCE));
    EXPECT_EQ(Json::parse(hero::ExportFoundry(Aelys())), reference);
}

// Every sample hero's actor has the reference's shape, in its order; only the attack's formula
// is missing, and exactly for a hero without an attack (the Fée, a fresh sheet).
TEST(FoundryActor, EveryHeroHasTheReferenceShape) {
    Json reference = Json::parse(testing_support::ReadFile(VELDRANOX_FOUNDRY_REFERENCE));
    const std::vector<std::string> withAttack = ShapeOf(reference);
    reference["system"]["attributes"].erase("Attaque");
    const std::vector<std::string> withoutAttack = ShapeOf(reference);
    for (const hero::ExportedHero& hero : SampleHeroes()) {
        SCOPED_TRACE(hero.name);
        const Json actor = Json::parse(hero::ExportFoundry(hero));
        EXPECT_EQ(ShapeOf(actor), hero.summary.attack ? withAttack : withoutAttack);
        EXPECT_EQ(actor["name"], hero.name);
        EXPECT_EQ(actor["system"]["health"]["max"], hero.summary.attributes[0].value);
        // What Foundry's roller reads: lower-case dice, and no "+0".
        if (hero.summary.attack) {
            const std::string formula = actor["system"]["attributes"]["Attaque"]["value"];
            EXPECT_EQ(formula.find('D'), std::string::npos) << formula;
            EXPECT_FALSE(formula.ends_with("+0")) << formula;
        }
    }
}

// A hero in progress says so first in its biography; one without a name goes by its race;
// the current hit points come from the play part when there is one.
TEST(FoundryActor, InProgressNamelessAndInPlay) {
    session::HeroSheet sheet;
    sheet.Click(controls::RaceOption(Race::Elfe));
    hero::ExportedHero hero{sheet.session.Summary(), "", "", std::nullopt};
    Json actor = Json::parse(hero::ExportFoundry(hero));
    EXPECT_EQ(actor["name"], "Elfe");
    EXPECT_EQ(actor["system"]["biography"],
              "<p><em>Héros en cours\u00a0: race à valider, 79 demi-points à dépenser.</em></p>");

    hero = Aelys();
    hero.play =
        hero::ExportPlay{.hitPoints = 1, .purse = 12, .experience = 40, .gear = {}, .journal = {}};
    actor = Json::parse(hero::ExportFoundry(hero));
    EXPECT_EQ(actor["system"]["health"], (Json{{"value", 1}, {"min", 0}, {"max", 4}}));
}

// One hero is an object in the hero file's words, a party an array of them; the play part is
// there only when the hero has one.
TEST(JsonExport, OneHeroOrAParty) {
    hero::ExportedHero aelys = Aelys();
    const Json one = Json::parse(hero::ExportJson({&aelys, 1}));
    ASSERT_TRUE(one.is_object());
    EXPECT_EQ(one["format"], "veldranox-hero-export");
    EXPECT_EQ(one["code"], "1B8D-1BG6-WX9");
    EXPECT_EQ(one["race"], "Elfe");
    EXPECT_EQ(one["attack"], (Json{{"count", 1}, {"faces", 12}, {"bonus", 3}}));
    EXPECT_EQ(one["attributes"]["Chance"], 36);
    EXPECT_EQ(one["magic"]["Vert"], 3);
    EXPECT_EQ(one["finished"], true);
    EXPECT_FALSE(one.contains("play"));

    aelys.play = hero::ExportPlay{.hitPoints = 3,
                                  .purse = 7,
                                  .experience = 0,
                                  .gear = {"Arc long"},
                                  .journal = {{"2026-12-31", "Le pont de Vorn"}}};
    const std::vector<hero::ExportedHero> party{aelys, SampleHeroes().front()};
    const Json both = Json::parse(hero::ExportJson(party));
    ASSERT_TRUE(both.is_array());
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(both[0]["play"]["gear"], Json::array({"Arc long"}));
    EXPECT_EQ(both[0]["play"]["journal"][0]["text"], "Le pont de Vorn");
    EXPECT_EQ(both[1]["finished"], false);
}

// A name that a file's path gave may hold bytes that are not UTF-8: the JSON exports carry
// them as U+FFFD rather than fail.
TEST(JsonExport, NamesThatAreNotUtf8) {
    hero::ExportedHero hero = Aelys();
    hero.name = "A\xE9lys";
    std::string json;
    ASSERT_EQ(hero::Export(hero::ExportFormat::Json, {&hero, 1}, json), "");
    EXPECT_EQ(Json::parse(json)["name"], "A\uFFFDlys");
    EXPECT_EQ(Json::parse(hero::ExportFoundry(hero))["name"], "A\uFFFDlys");
}

// The text reads as plain text and as Markdown: the name's marks are escaped, a hero in
// progress says "en cours" and what is left; the code is the last line; a party is its heroes'
// blocks a blank line apart.
TEST(TextExport, MarkdownFriendlyAndInProgress) {
    hero::ExportedHero hero = Aelys();
    hero.name = "*Le_Grand*";
    EXPECT_EQ(hero::ExportText({&hero, 1}),
              "**\\*Le\\_Grand\\***, Elfe\n"
              "- Capacité\u00a0: Sagesse\u202f; vice\u00a0: Peur\n"
              "- Point De Vie 4, Force 4, Endurance 6, Initiative 20, Vitesse 4, Chance 36\n"
              "- Attaque\u00a0: 1D12+3\n"
              "- Magie\u00a0: Blanc 2, Vert 3\n"
              "- Code du héros\u00a0: `1B8D-1BG6-WX9`\n");
    // The counts of play agree with their figures, as French has them: one and none singular.
    for (const auto& [points, line] : std::vector<std::pair<int, std::string>>{
             {2, "- En jeu\u00a0: 2 points de vie sur 4, 1 pièce, 15 points d'expérience\n"},
             {1, "- En jeu\u00a0: 1 point de vie sur 4, 1 pièce, 15 points d'expérience\n"},
             {0, "- En jeu\u00a0: 0 point de vie sur 4, 1 pièce, 15 points d'expérience\n"}}) {
        hero.play = hero::ExportPlay{.hitPoints = points,
                                     .purse = 1,
                                     .experience = 15,
                                     .gear = {},
                                     .journal = {}};
        const std::string text = hero::ExportText({&hero, 1});
        EXPECT_NE(text.find(line), std::string::npos) << text;
    }

    session::HeroSheet sheet;
    sheet.Click(controls::RaceOption(Race::Elfe));
    sheet.Click(controls::kConfirmRace);
    const std::vector<hero::ExportedHero> party{{sheet.session.Summary(), "", "", {}}, Aelys()};
    const std::string text = hero::ExportText(party);
    EXPECT_EQ(text.substr(0, text.find('\n')),
              "**Héros sans nom**, Elfe (en cours\u00a0: 79 demi-points à dépenser)");
    EXPECT_NE(text.find("`\n\n**Aélys**, Elfe\n"), std::string::npos) << text;
}

// Foundry takes one actor a file: a party has none, and says why.
TEST(Export, APartyHasNoActor) {
    const std::vector<hero::ExportedHero> party = SampleHeroes();
    std::string out = "before";
    EXPECT_NE(hero::Export(hero::ExportFormat::Foundry, party, out).find("un acteur par fichier"),
              std::string::npos);
    EXPECT_EQ(out, "before");
    EXPECT_EQ(hero::Export(hero::ExportFormat::Text, party, out), "");
    EXPECT_EQ(out, hero::ExportText(party));
}

// An export is told from anything else, and from the other formats' exports: only such a file
// is ever replaced by a new export.
TEST(IsExportOf, TellsEachFormatFromTheOthersAndFromAHero) {
    const hero::ExportedHero aelys = Aelys();
    session::HeroSheet sheet;
    ASSERT_EQ(sheet.session.LoadCode("1B8D-1BG6-WX9"), "");
    const std::string heroFile = sheet.session.FileText("Aélys");
    const std::vector<hero::ExportedHero> party{aelys, aelys};
    const struct {
        const char* what;
        std::string bytes;
        bool text, json, foundry;
    } cases[] = {
        {"text", hero::ExportText({&aelys, 1}), true, false, false},
        {"party text", hero::ExportText(party), true, false, false},
        {"json", hero::ExportJson({&aelys, 1}), false, true, false},
        {"party json", hero::ExportJson(party), false, true, false},
        {"actor", hero::ExportFoundry(aelys), false, false, true},
        {"hero file", heroFile, false, false, false},
        {"notes", "Acheter du pain.\nCode du héros : demain\n", false, false, false},
        {"empty array", "[]", false, false, false},
        {"array with a hero", "[" + heroFile + "]", false, false, false},
        {"text with a NUL", hero::ExportText({&aelys, 1}) + std::string(1, '\0'), false, false,
         false},
        {"nested deep", std::string(100000, '[') + std::string(100000, ']'), false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(hero::IsExportOf(hero::ExportFormat::Text, c.bytes), c.text);
        EXPECT_EQ(hero::IsExportOf(hero::ExportFormat::Json, c.bytes), c.json);
        EXPECT_EQ(hero::IsExportOf(hero::ExportFormat::Foundry, c.bytes), c.foundry);
    }
}

struct TargetCase {
    const char* label;
    hero::ExportFormat format;
    const char* name;  // in the scratch folder
    std::function<void(const std::string& path)> arrange;
    const char* refusal;  // empty: the export may go there
};
void PrintTo(const TargetCase& c, std::ostream* out) { *out << c.label; }

class ExportTarget : public testing::TestWithParam<TargetCase> {};

// Where an export may go: a name with the format's ending, where nothing is, or an empty file,
// or an earlier export of the same format; never a hero, another file of the player's, a
// folder or a pipe.
TEST_P(ExportTarget, OnlyANameOfTheFormatOverNothingOfThePlayers) {
    const TargetCase& c = GetParam();
    TempFolder folder;
    const std::string path = folder.File(c.name);
    if (c.arrange) c.arrange(path);
    const std::string reason = hero::WhyNotExportTo(c.format, path);
    if (std::string_view(c.refusal).empty()) {
        EXPECT_EQ(reason, "");
    } else {
        EXPECT_NE(reason.find(c.refusal), std::string::npos) << reason;
        EXPECT_NE(reason.find(path), std::string::npos) << reason;
    }
}

void Write(const std::string& path, const std::string& bytes) {
    testing_support::WriteFile(path, bytes);
}

std::string HeroFile() {
    session::HeroSheet sheet;
    EXPECT_EQ(sheet.session.LoadCode("1B8D-1BG6-WX9"), "");
    return sheet.session.FileText("Aélys");
}

using F = hero::ExportFormat;

INSTANTIATE_TEST_SUITE_P(
    Paths, ExportTarget,
    testing::Values(
        TargetCase{"NewJson", F::Json, "aelys.json", {}, ""},
        TargetCase{"UpperCaseEnding", F::Json, "AELYS.JSON", {}, ""},
        TargetCase{"MarkdownText", F::Text, "aelys.md", {}, ""},
        TargetCase{"HeroName", F::Json, "bob.veldranox",
                   [](const std::string& p) { Write(p, HeroFile()); }, "ne finit pas par .json"},
        TargetCase{"TextWithoutEnding", F::Text, "aelys", {}, "ne finit pas par .txt ou .md"},
        TargetCase{"HeroSavedAsJson", F::Json, "bob.json",
                   [](const std::string& p) { Write(p, HeroFile()); },
                   "n'est pas un export JSON de Veldranox"},
        TargetCase{"HeroSavedAsJsonForFoundry", F::Foundry, "bob.json",
                   [](const std::string& p) { Write(p, HeroFile()); },
                   "n'est pas un acteur Foundry"},
        TargetCase{"PlayersNotes", F::Text, "notes.txt",
                   [](const std::string& p) { Write(p, "Acheter du pain.\n"); },
                   "n'est pas un texte exporté"},
        TargetCase{"EmptyFile", F::Text, "vide.txt", [](const std::string& p) { Write(p, ""); },
                   ""},
        TargetCase{"EarlierJson", F::Json, "aelys.json",
                   [](const std::string& p) {
                       const hero::ExportedHero a = Aelys();
                       Write(p, hero::ExportJson({&a, 1}));
                   },
                   ""},
        TargetCase{"EarlierActor", F::Foundry, "aelys.json",
                   [](const std::string& p) { Write(p, hero::ExportFoundry(Aelys())); }, ""},
        TargetCase{"JsonOverAnActor", F::Json, "aelys.json",
                   [](const std::string& p) { Write(p, hero::ExportFoundry(Aelys())); },
                   "n'est pas un export JSON"},
        TargetCase{"Folder", F::Json, "dossier.json",
                   [](const std::string& p) { ::mkdir(p.c_str(), 0700); }, "n'est pas un export"},
        TargetCase{"Fifo", F::Text, "tube.txt",
                   [](const std::string& p) { ::mkfifo(p.c_str(), 0600); }, "n'est pas un texte"}),
    [](const auto& info) { return std::string(info.param.label); });

// A PDF is known by its first bytes, whatever its name.
TEST(OutputRule, APdfByItsFirstBytes) {
    TempFolder folder;
    const auto pdfRule = [](const std::string& path) {
        return hero::WhyNotReplaced(path, "un PDF", 5, hero::LooksLikePdf);
    };
    Write(folder.File("fiche.pdf"), "%PDF-1.4\n%\xE2\xE3\n");
    EXPECT_EQ(pdfRule(folder.File("fiche.pdf")), "");
    Write(folder.File("hero.pdf"), HeroFile());
    EXPECT_NE(pdfRule(folder.File("hero.pdf")).find("n'est pas un PDF"), std::string::npos);
    EXPECT_EQ(pdfRule(folder.File("none.pdf")), "");
    constexpr std::string_view kPdf[] = {".pdf"};
    EXPECT_TRUE(hero::IsOutputName("-", kPdf));
    EXPECT_TRUE(hero::IsOutputName("Fiche.PdF", kPdf));
    EXPECT_FALSE(hero::IsOutputName(".pdf", kPdf));
    EXPECT_FALSE(hero::IsOutputName("bob.veldranox", kPdf));
}

}  // namespace
