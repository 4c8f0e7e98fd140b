// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QPdfWriter>
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "PdfReader.h"
#include "forms/SheetControls.h"
#include "hero/SheetText.h"
#include "print/PdfExport.h"
#include "print/SheetPage.h"
#include "support/Heroes.h"
#include "support/TempFolder.h"

namespace {

namespace controls = forms::form2::controls;
using forms::Race;

using print_test::Flatten;
using print_test::PdfReading;
using print_test::ReadPdf;
using testing_support::HeroRecipe;
using testing_support::TempFolder;

hero::SheetContent SheetContentOf(const HeroRecipe& recipe, std::string_view name) {
    session::Sheet sheet;
    testing_support::Build(recipe, sheet);
    return hero::SheetContentOf(hero::Summarise(sheet.Model()), name);
}

// The lines of pdftotext -layout, each flattened: a row of a table reads "Force 5 1 5".
std::vector<std::string> LayoutLines(const PdfReading& pdf) {
    std::vector<std::string> lines;
    std::istringstream in(pdf.layoutText);
    for (std::string line; std::getline(in, line);) lines.push_back(Flatten(line));
    return lines;
}

bool SomeLineHolds(const std::vector<std::string>& lines, const std::string& words) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
        return (" " + line + " ").find(" " + words + " ") != std::string::npos;
    });
}

// Every figure and word of the hero, as a reader of the PDF finds it; the attributes and the
// colours each on the row that names them, the code whole on one line, as a hand copies it.
void ExpectEveryValue(const PdfReading& pdf, const hero::SheetContent& c) {
    const std::string text = Flatten(pdf.text);
    for (const std::string* value : {&c.title, &c.race, &c.description, &c.capacity, &c.vice,
                                     &c.attack, &c.verdict, &c.code}) {
        EXPECT_NE(text.find(Flatten(*value)), std::string::npos) << *value;
    }
    const auto lines = LayoutLines(pdf);
    ASSERT_FALSE(c.code.empty());
    EXPECT_TRUE(SomeLineHolds(lines, c.code)) << c.code << "\n" << pdf.layoutText;
    EXPECT_NE(text.find("Charger un code…"), std::string::npos) << text;
    for (const hero::SheetContent::Attribute& a : c.attributes) {
        const std::string row = a.name + " " + a.value + " " + a.minimum + " " + a.maximum;
        EXPECT_TRUE(SomeLineHolds(lines, row)) << row << "\n" << pdf.layoutText;
    }
    for (const hero::SheetContent::Colour& m : c.magic) {
        EXPECT_TRUE(SomeLineHolds(lines, m.name + " " + m.levelText)) << m.name;
    }
    EXPECT_TRUE(SomeLineHolds(lines, "Demi-points restants " + c.demiPoints));
    EXPECT_TRUE(SomeLineHolds(lines, "Points de magie restants " + c.magicPoints));
    // The areas the player fills in at the table, by their headings.
    for (const char* heading :
         {"POINTS DE VIE ACTUELS", "BOURSE", "EXPÉRIENCE", "ÉQUIPEMENT", "NOTES"}) {
        EXPECT_NE(text.find(heading), std::string::npos) << heading << "\n" << text;
    }
}

// pdffonts prints "name type encoding emb sub uni object-id generation" a row.
void ExpectFontsEmbedded(const PdfReading& pdf) {
    ASSERT_FALSE(pdf.fonts.empty()) << "the page holds no text";
    for (const std::string& row : pdf.fonts) {
        std::istringstream in(row);
        std::vector<std::string> words{std::istream_iterator<std::string>(in), {}};
        ASSERT_GE(words.size(), 6u) << row;
        EXPECT_EQ(words[words.size() - 5], "yes") << "not embedded: " << row;
        EXPECT_EQ(row.rfind("Veldranox", 0), 0u) << "not a stand-in font: " << row;
    }
}

class PdfOfHero : public testing::TestWithParam<HeroRecipe> {};

// The exported PDF is one portrait A4 page titled with the hero's name, made by Veldranox,
// whose text holds every value of the hero, set in embedded fonts.
TEST_P(PdfOfHero, IsOneA4PageWithEveryValueAsText) {
    const HeroRecipe& recipe = GetParam();
    const std::string name = !recipe.raceOption ? "" : "Héros " + std::string(recipe.label);
    const hero::SheetContent content = SheetContentOf(recipe, name);
    TempFolder folder;
    const std::string path = folder.File("fiche.pdf");
    ASSERT_EQ(print::ExportPdf(path, content), "");
    const PdfReading pdf = ReadPdf(path);
    ASSERT_EQ(pdf.error, "");
    EXPECT_EQ(pdf.Info("Pages"), "1");
    EXPECT_EQ(pdf.Info("Page size"), "595 x 842 pts (A4)");
    EXPECT_EQ(pdf.Info("Page rot"), "0");
    EXPECT_EQ(pdf.Info("Title"), name.empty() ? "Héros sans nom" : name);
    EXPECT_EQ(pdf.Info("Creator"), "Veldranox");
    ExpectEveryValue(pdf, content);
    ExpectFontsEmbedded(pdf);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"fiche.pdf"}) << "a temporary file was left";
}

INSTANTIATE_TEST_SUITE_P(Heroes, PdfOfHero, testing::ValuesIn(testing_support::SampleHeroes()),
                         [](const auto& info) { return std::string(info.param.label); });

// On Letter paper, as a printer set up for it asks, the page keeps that size and still holds
// all of the longest hero there is: the Troll's description under a name too long for a line.
TEST(SheetPage, LetterPaperHoldsTheLongestHero) {
    session::Sheet sheet;
    sheet.Click(controls::RaceOption(Race::Troll));
    const std::string name(120, 'W');
    const hero::SheetContent content = hero::SheetContentOf(hero::Summarise(sheet.Model()), name);
    TempFolder folder;
    const std::string path = folder.File("letter.pdf");
    {
        QPdfWriter writer(QString::fromStdString(path));
        writer.setResolution(print::kPdfDotsPerInch);
        writer.setPageSize(QPageSize(QPageSize::Letter));
        print::SetUpSheetPage(writer);
        ASSERT_TRUE(print::PaintSheet(writer, content));
    }
    const PdfReading pdf = ReadPdf(path);
    ASSERT_EQ(pdf.error, "");
    EXPECT_EQ(pdf.Info("Pages"), "1");
    EXPECT_EQ(pdf.Info("Page size"), "612 x 792 pts (letter)");
    const std::string text = Flatten(pdf.text);
    EXPECT_NE(text.find(Flatten(content.description)), std::string::npos) << text;
    EXPECT_NE(text.find(Flatten(content.verdict)), std::string::npos) << text;
    EXPECT_NE(text.find("WWWWWWWWWW…"), std::string::npos)
        << "the name was not cut short: " << text;
    for (const char* heading :
         {"POINTS DE VIE ACTUELS", "BOURSE", "EXPÉRIENCE", "ÉQUIPEMENT", "NOTES"}) {
        EXPECT_NE(text.find(heading), std::string::npos) << heading << "\n" << text;
    }
}

// `words` words of the player's, each one different so that a reader of the PDF finds where
// the page cut them, `between` apart: one paragraph, or a line each.
std::string Words(int words, std::string_view stem, char between = ' ') {
    std::string text;
    for (int i = 0; i < words; ++i) text += std::string(stem) + std::to_string(i) + between;
    text.back() = '\n';
    return text;
}

struct NotesCase {
    std::string label;
    std::string notes;
    QPageSize::PageSizeId paper;
    int pages;
};
void PrintTo(const NotesCase& c, std::ostream* out) { *out << c.label; }

class NotesOnPaper : public testing::TestWithParam<NotesCase> {};

// The notes are on the page, wrapped, every word of them in order; the page stays one page
// while they fit its notes area, and is followed by as many pages as the rest takes, each
// saying whose notes it holds and which page of how many it is.
TEST_P(NotesOnPaper, FitTheAreaOrGoOnOverMorePages) {
    const NotesCase& c = GetParam();
    session::Sheet sheet;
    testing_support::Build(testing_support::SampleHeroes().back(), sheet);
    const hero::SheetContent content =
        hero::SheetContentOf(hero::Summarise(sheet.Model()), "Orla", c.notes);
    TempFolder folder;
    const std::string path = folder.File("notes.pdf");
    {
        QPdfWriter writer(QString::fromStdString(path));
        writer.setResolution(print::kPdfDotsPerInch);
        writer.setPageSize(QPageSize(c.paper));
        print::SetUpSheetPage(writer);
        ASSERT_TRUE(print::PaintSheet(writer, content));
    }
    const PdfReading pdf = ReadPdf(path);
    ASSERT_EQ(pdf.error, "");
    EXPECT_EQ(pdf.Info("Pages"), std::to_string(c.pages));
    const std::string text = Flatten(pdf.text);
    // A word too long for the line is cut where the line ends: the words are looked for with
    // every blank taken out.
    std::string solid = text;
    std::erase(solid, ' ');
    std::size_t at = 0;
    std::istringstream words(c.notes);
    for (std::string word; words >> word;) {
        const std::size_t found = solid.find(word, at);
        ASSERT_NE(found, std::string::npos) << "missing or out of order: " << word << "\n" << text;
        at = found + word.size();
    }
    const std::size_t further = text.find("NOTES (SUITE)");
    EXPECT_EQ(further != std::string::npos, c.pages > 1) << text;
    if (c.pages > 1) {
        EXPECT_NE(text.find("page 2 sur " + std::to_string(c.pages)), std::string::npos) << text;
        EXPECT_NE(text.find("Orla", further), std::string::npos) << "whose notes: " << text;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Notes, NotesOnPaper,
    testing::Values(NotesCase{"ShortOnA4", "Épée de son père.\nDoit 3 pièces à Garn.\n",
                              QPageSize::A4, 1},
                    NotesCase{"ShortOnLetter", "Épée de son père.\nDoit 3 pièces à Garn.",
                              QPageSize::Letter, 1},
                    NotesCase{"OneWordLongerThanTheLine", std::string(120, 'x'), QPageSize::A4, 1},
                    NotesCase{"LongOnA4", Words(400, "mot"), QPageSize::A4, 2},
                    NotesCase{"LongOnLetter", Words(400, "mot"), QPageSize::Letter, 2},
                    NotesCase{"ThreePagesOfLines", Words(70, "ligne", '\n'), QPageSize::A4, 3}),
    [](const auto& info) { return info.param.label; });

// Any paper but Letter is taken as A4, which the page is laid out for.
TEST(SheetPage, PaperIsA4UnlessLetter) {
    EXPECT_EQ(print::SheetPageSize(QPageSize::Letter), QPageSize::Letter);
    for (const auto other : {QPageSize::A4, QPageSize::A5, QPageSize::Legal, QPageSize::A3}) {
        EXPECT_EQ(print::SheetPageSize(other), QPageSize::A4) << other;
    }
}

// An export into a "folder" that is a file says why in French and leaves nothing behind.
TEST(PdfExport, FolderThatIsAFileIsRefusedAndLeavesNoFile) {
    TempFolder folder;
    testing_support::WriteFile(folder.File("plain"), "not a folder");
    const hero::SheetContent content = SheetContentOf(testing_support::SampleHeroes().front(), "");
    const std::string reason = print::ExportPdf(folder.File("plain/fiche.pdf"), content);
    EXPECT_NE(reason.find("dossier"), std::string::npos) << reason;
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"plain"});
}

// An export over an older file replaces it whole, with no temporary file left beside it.
TEST(PdfExport, ReplacesAnOlderFileWhole) {
    TempFolder folder;
    const std::string path = folder.File("fiche.pdf");
    testing_support::WriteFile(path, "an older file");
    ASSERT_EQ(print::ExportPdf(path, SheetContentOf(testing_support::SampleHeroes().back(), "Arn")),
              "");
    const PdfReading pdf = ReadPdf(path);
    EXPECT_EQ(pdf.error, "");
    EXPECT_EQ(pdf.Info("Title"), "Arn");
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"fiche.pdf"});
}

// A party too long for one page goes on over a page headed "(suite)", every hero's row once,
// in order, before the heroes' own pages; each page of the party's says which it is.
TEST(PartyPage, LongPartyGoesOnOverMorePages) {
    std::vector<hero::SheetContent> party;
    const auto samples = testing_support::SampleHeroes();
    for (int i = 0; i < 40; ++i) {
        party.push_back(SheetContentOf(samples[static_cast<std::size_t>(i) % samples.size()],
                                       "Membre" + std::to_string(i)));
    }
    TempFolder folder;
    const std::string path = folder.File("groupe.pdf");
    ASSERT_EQ(print::ExportPartyPdf(path, party), "");
    const PdfReading pdf = ReadPdf(path);
    ASSERT_EQ(pdf.error, "");
    const int pages = std::stoi(pdf.Info("Pages"));
    EXPECT_GE(pages, 42) << "the party's rows on one page";
    const std::string text = Flatten(pdf.layoutText);
    const std::size_t further = text.find("Fiche de groupe (suite)");
    ASSERT_NE(further, std::string::npos) << text;
    EXPECT_NE(text.find("page 2 sur " + std::to_string(pages - 40)), std::string::npos);
    std::size_t at = 0;
    for (int i = 0; i < 40; ++i) {
        const std::string name = "Membre" + std::to_string(i) + " ";
        const std::size_t found = text.find(name, at);
        ASSERT_NE(found, std::string::npos) << name;
        at = found;
    }
    EXPECT_LT(at, text.find("FICHE DE HÉROS")) << "a row after the heroes' pages";
}

}  // namespace
