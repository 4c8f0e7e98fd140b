// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "PdfReader.h"
#include "hero/PlayPart.h"
#include "hero/SheetText.h"
#include "print/PartyPage.h"
#include "print/PdfExport.h"
#include "support/Heroes.h"
#include "support/TempFolder.h"

namespace play_on_paper {
namespace {

using print_test::Flatten;
using print_test::PdfReading;
using print_test::ReadPdf;
using testing_support::TempFolder;

// The finished Elfe, Point De Vie 5, with the play given.
hero::SheetContent Elfe(const hero::PlayPart& play, std::string_view notes = {}) {
    for (const testing_support::HeroRecipe& r : testing_support::SampleHeroes()) {
        if (r.label != "FinishedElfe") continue;
        session::Sheet sheet;
        testing_support::Build(r, sheet);
        return hero::SheetContentOf(hero::Summarise(sheet.Model()), "Aelys", notes, play);
    }
    throw std::logic_error("no finished Elfe among the sample heroes");
}

PdfReading Printed(const hero::SheetContent& content) {
    TempFolder folder;
    const std::string path = folder.File("fiche.pdf");
    if (const std::string reason = print::ExportPdf(path, content); !reason.empty()) {
        throw std::runtime_error(reason);
    }
    return ReadPdf(path);
}

std::vector<std::string> LayoutLines(const PdfReading& pdf) {
    std::vector<std::string> lines;
    std::istringstream in(pdf.layoutText);
    for (std::string line; std::getline(in, line);) lines.push_back(Flatten(line));
    return lines;
}

// The line of the layout that holds `words`, or an empty one.
std::string LineWith(const PdfReading& pdf, const std::string& words) {
    for (const std::string& line : LayoutLines(pdf)) {
        if (line.find(words) != std::string::npos) return line;
    }
    return {};
}

hero::PlayPart AnEvening(int gearLines) {
    hero::PlayPart play;
    play.hitPoints = 1;
    play.purse = 1234;
    play.experience = 300;
    for (int i = 1; i <= gearLines; ++i) play.gear.push_back("Objet numéro " + std::to_string(i));
    play.journal = {{"2026-12-30", "Partie du 30 décembre : la forêt"},
                    {"2026-12-31", "Partie du 31 décembre : le pont de Vorn"}};
    return play;
}

// A hero never played keeps its boxes empty for a pencil, on one page.
TEST(PlayOnPaper, UnplayedHeroLeavesItsBoxesEmpty) {
    const PdfReading pdf = Printed(Elfe({}));
    ASSERT_EQ(pdf.error, "");
    EXPECT_EQ(pdf.Info("Pages"), "1");
    const std::string text = Flatten(pdf.text);
    EXPECT_EQ(text.find("JOURNAL"), std::string::npos);
    // Nothing is written between the boxes' headings and the gear's.
    const auto lines = LayoutLines(pdf);
    std::size_t at = 0;
    while (at < lines.size() && lines[at].find("POINTS DE VIE ACTUELS") == std::string::npos) ++at;
    ASSERT_LT(at, lines.size());
    EXPECT_EQ(lines[at], "POINTS DE VIE ACTUELS BOURSE EXPÉRIENCE");
    for (++at; at < lines.size() && lines[at].find("ÉQUIPEMENT") == std::string::npos; ++at) {
        EXPECT_EQ(lines[at], "") << "written in an empty box";
    }
    EXPECT_LT(at, lines.size());
}

// A hero played has its figures in their boxes, its gear on the gear's lines and a journal page
// after the notes, newest first; the gear that its lines cannot hold goes on after the journal.
TEST(PlayOnPaper, PlayedHeroPrintsItsFiguresGearAndJournal) {
    for (const int gearLines : {3, 12}) {
        SCOPED_TRACE(gearLines);
        const PdfReading pdf = Printed(Elfe(AnEvening(gearLines)));
        ASSERT_EQ(pdf.error, "");
        EXPECT_EQ(pdf.Info("Pages"), "2");
        EXPECT_NE(LineWith(pdf, "1 sur 5"), "") << pdf.layoutText;
        const std::string figures = LineWith(pdf, "1234");
        EXPECT_NE(figures.find("1234 300"), std::string::npos) << pdf.layoutText;
        const std::string text = Flatten(pdf.text);
        const std::size_t journal = text.find("JOURNAL");
        ASSERT_NE(journal, std::string::npos) << text;
        EXPECT_LT(text.find("Objet numéro 1 "), journal);
        const std::size_t newest = text.find("31 décembre 2026 — Partie du 31 décembre", journal);
        const std::size_t oldest = text.find("30 décembre 2026 — Partie du 30 décembre", journal);
        ASSERT_NE(newest, std::string::npos) << text;
        EXPECT_LT(newest, oldest);
        EXPECT_NE(text.find("page 2 sur 2", journal), std::string::npos);
        std::size_t at = 0;
        for (int i = 1; i <= gearLines; ++i) {
            const std::string line = "Objet numéro " + std::to_string(i) + " ";
            const std::size_t found = text.find(line, at);
            ASSERT_NE(found, std::string::npos) << line << "\n" << text;
            at = found;
        }
        if (gearLines > 3) {
            EXPECT_NE(text.find("autres lignes, après le journal"), std::string::npos);
            EXPECT_GT(at, oldest) << "the rest of the gear is not after the journal";
        }
    }
}

// The journal comes after every page of the notes, and the pages are counted together.
TEST(PlayOnPaper, JournalFollowsLongNotes) {
    std::string notes;
    for (int i = 0; i < 70; ++i) notes += "ligne" + std::to_string(i) + "\n";
    const PdfReading pdf = Printed(Elfe(AnEvening(2), notes));
    ASSERT_EQ(pdf.error, "");
    EXPECT_EQ(pdf.Info("Pages"), "4");
    const std::string text = Flatten(pdf.text);
    const std::size_t lastNote = text.find("ligne69");
    const std::size_t journal = text.find("JOURNAL");
    ASSERT_NE(lastNote, std::string::npos);
    EXPECT_LT(lastNote, journal);
    EXPECT_NE(text.find("page 4 sur 4", journal), std::string::npos) << text;
}

// The party page gives each hero's current hit points: a full count for one never played.
TEST(PlayOnPaper, PartyPageGivesCurrentHitPoints) {
    TempFolder folder;
    const std::string path = folder.File("groupe.pdf");
    const std::vector<hero::SheetContent> party{Elfe(AnEvening(1)), Elfe({})};
    ASSERT_EQ(print::ExportPartyPdf(path, party), "");
    const PdfReading pdf = ReadPdf(path);
    ASSERT_EQ(pdf.error, "");
    const std::string text = Flatten(pdf.layoutText);
    EXPECT_NE(text.find("PV actuels"), std::string::npos) << text;
    const std::size_t first = text.find("1 sur 5 — Magie");
    ASSERT_NE(first, std::string::npos) << text;
    EXPECT_NE(text.find("5 sur 5 — Magie", first), std::string::npos) << text;
}

}  // namespace
}  // namespace play_on_paper
