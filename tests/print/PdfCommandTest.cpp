// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "PdfReader.h"
#include "RunTool.h"
#include "hero/FileIo.h"
#include "hero/HeroFile.h"
#include "hero/HeroRoad.h"
#include "hero/SheetText.h"
#include "hero/HeroSession.h"
#include "hero/ReplaySheet.h"
#include "support/Heroes.h"
#include "support/TempFolder.h"

namespace {

using testing_support::TempFolder;

const std::string kProgram = VELDRANOX_PROGRAM_PATH;
constexpr std::string_view kName = "Aëlys l'Elfe";

// The file that saving the finished Elfe under kName writes.
std::string ElfeFile() {
    session::Sheet sheet;
    hero::HeroSession session(sheet.program);
    for (const testing_support::HeroRecipe& r : testing_support::SampleHeroes()) {
        if (r.label != "FinishedElfe") continue;
        testing_support::Build(r, sheet, [&](model::ControlId id) { session.Click(id); });
    }
    return session.FileText(kName);
}

// The reason that opening the file on the sheet gives, for the bytes at `path`.
std::string OpenReason(const std::string& path) {
    std::string bytes;
    if (std::string reason = hero::ReadFileBounded(path, hero::kMaxFileBytes, bytes);
        !reason.empty()) {
        return reason;
    }
    hero::ReplaySheet replay;
    hero::HeroRead read;
    return hero::ReadHeroFile(bytes, replay, read);
}

// The program's environment without any display or platform, restored afterwards.
class NoDisplay {
public:
    NoDisplay() {
        for (const char* name : kNames) {
            if (const char* value = std::getenv(name)) saved_.push_back({name, value});
            unsetenv(name);
        }
    }
    ~NoDisplay() {
        for (const auto& [name, value] : saved_) setenv(name.c_str(), value.c_str(), 1);
    }

private:
    static constexpr const char* kNames[] = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};
    std::vector<std::pair<std::string, std::string>> saved_;
};

struct CommandCase {
    std::string label;
    // Puts what the case needs in the folder; returns the arguments after the program's name.
    std::function<std::vector<std::string>(const TempFolder&)> arrange;
    bool written;         // the PDF is there afterwards
    std::string mention;  // what standard error must say when it is not; empty: the open reason
};
void PrintTo(const CommandCase& c, std::ostream* out) { *out << c.label; }

std::vector<std::string> PdfOf(const TempFolder& f, const std::string& heroBytes) {
    testing_support::WriteFile(f.File("hero.veldranox"), heroBytes);
    return {"--pdf", f.File("hero.veldranox"), f.File("fiche.pdf")};
}

class PdfCommand : public testing::TestWithParam<CommandCase> {};

// `veldranox --pdf HERO OUT` runs with no display at all: it writes the hero's page and exits
// 0, or exits 1 with the reason in French on standard error and no PDF; a refused hero file
// gets the very reason that opening it on the sheet gives.
TEST_P(PdfCommand, WritesThePageOrSaysWhyNot) {
    const CommandCase& c = GetParam();
    TempFolder folder;
    const std::vector<std::string> args = c.arrange(folder);
    const std::vector<std::string> before = folder.Names();
    tool_test::ToolRun run;
    {
        NoDisplay noDisplay;
        run = tool_test::RunTool(kProgram, "", {.args = args});
    }
    ASSERT_FALSE(run.timedOut);
    ASSERT_EQ(run.signal, 0) << run.err;
    std::vector<std::string> after = before;
    if (c.written) {
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.err, "");
        after.push_back("fiche.pdf");
        std::sort(after.begin(), after.end());
        const print_test::PdfReading pdf = print_test::ReadPdf(folder.File("fiche.pdf"));
        EXPECT_EQ(pdf.error, "");
        EXPECT_EQ(pdf.Info("Pages"), "1");
        EXPECT_EQ(pdf.Info("Title"), kName);
        EXPECT_NE(pdf.text.find("Héros terminé"), std::string::npos);
        // Set in the built-in faces, even where the system has no font of its own.
        ASSERT_FALSE(pdf.fonts.empty());
        for (const std::string& row : pdf.fonts) {
            EXPECT_EQ(row.rfind("Veldranox", 0), 0u) << "not a stand-in font: " << row;
        }
        EXPECT_EQ(folder.Names(), after);
        return;
    }
    EXPECT_EQ(run.exitCode, 1);
    const std::string mention = c.mention.empty() ? OpenReason(args[1]) : c.mention;
    ASSERT_FALSE(mention.empty());
    EXPECT_NE(run.err.find(mention), std::string::npos) << run.err << "\nshould say: " << mention;
    EXPECT_EQ(run.err.rfind("veldranox : ", 0), 0u) << run.err;
    EXPECT_EQ(run.ErrLines().size(), 1u) << run.err;
    EXPECT_EQ(folder.Names(), after) << "a file was left behind";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PdfCommand,
    testing::Values(
        CommandCase{"SavedHero", [](const TempFolder& f) { return PdfOf(f, ElfeFile()); }, true},
        CommandCase{"MissingHeroFile",
                    [](const TempFolder& f) {
                        return std::vector<std::string>{"--pdf", f.File("none.veldranox"),
                                                        f.File("fiche.pdf")};
                    },
                    false},
        CommandCase{"HeroFileIsAFolder",
                    [](const TempFolder& f) {
                        return std::vector<std::string>{"--pdf", f.Path(), f.File("fiche.pdf")};
                    },
                    false},
        CommandCase{"NotJson", [](const TempFolder& f) { return PdfOf(f, "{\"format\":"); }, false},
        CommandCase{"SummaryTamperedWith",
                    [](const TempFolder& f) {
                        std::string text = ElfeFile();
                        const auto at = text.find("\"demiPoints\": 0");
                        text.replace(at, 15, "\"demiPoints\": 9");
                        return PdfOf(f, text);
                    },
                    false},
        CommandCase{"OutputFolderIsAFile",
                    [](const TempFolder& f) {
                        testing_support::WriteFile(f.File("plain"), "");
                        auto args = PdfOf(f, ElfeFile());
                        args[2] = f.File("plain/fiche.pdf");
                        return args;
                    },
                    false, "n'est pas un dossier"},
        CommandCase{"OutputIsTheHeroItself",
                    [](const TempFolder& f) {
                        auto args = PdfOf(f, ElfeFile());
                        args[2] = args[1];
                        return args;
                    },
                    false, "aucun PDF n'est écrit"},
        CommandCase{"OutputIsAHardLinkToTheHero",
                    [](const TempFolder& f) {
                        auto args = PdfOf(f, ElfeFile());
                        ::link(args[1].c_str(), f.File("lien.pdf").c_str());
                        args[2] = f.File("lien.pdf");
                        return args;
                    },
                    false, "c'est le fichier du héros lui-même"},
        CommandCase{"OutputIsAFifo",
                    [](const TempFolder& f) {
                        auto args = PdfOf(f, ElfeFile());
                        ::mkfifo(f.File("tube.pdf").c_str(), 0600);
                        args[2] = f.File("tube.pdf");
                        return args;
                    },
                    false, "existe et n'est pas un PDF"},
        CommandCase{"MissingOutput",
                    [](const TempFolder& f) {
                        auto args = PdfOf(f, ElfeFile());
                        args.pop_back();
                        return args;
                    },
                    false, "veldranox --pdf HÉROS.veldranox FICHE.pdf"}),
    [](const auto& info) { return info.param.label; });

// `veldranox --pdf HERO -`, or /dev/stdout, writes the whole PDF on standard output (a pipe
// here) and no file.
TEST(PdfCommandOutput, DashIsStandardOutput) {
    for (const char* output : {"-", "/dev/stdout"}) {
        SCOPED_TRACE(output);
        TempFolder folder;
        const std::vector<std::string> args{"--pdf", folder.File("hero.veldranox"), output};
        testing_support::WriteFile(args[1], ElfeFile());
        tool_test::ToolRun run;
        {
            NoDisplay noDisplay;
            run = tool_test::RunTool(kProgram, "", {.args = args});
        }
        ASSERT_FALSE(run.timedOut);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out.rfind("%PDF-", 0), 0u);
        EXPECT_NE(run.out.find("%%EOF"), std::string::npos);
        EXPECT_EQ(folder.Names(), std::vector<std::string>{"hero.veldranox"});
    }
}

// Standard output closed, or a reader that goes away before the end (`| head -c 100`): the
// command says why in French and ends with status 1, never killed by SIGPIPE.
TEST(PdfCommandOutput, AnOutputThatFailsIsSaidInFrench) {
    struct Case {
        tool_test::Output output;
        const char* reason;
    };
    for (const Case& c : {Case{tool_test::Output::Closed, "la sortie standard est fermée"},
                          Case{tool_test::Output::ReaderGone, "l'a fermée avant la fin du PDF"}}) {
        SCOPED_TRACE(c.reason);
        TempFolder folder;
        const std::vector<std::string> args{"--pdf", folder.File("hero.veldranox"), "-"};
        testing_support::WriteFile(args[1], ElfeFile());
        tool_test::ToolRun run;
        {
            NoDisplay noDisplay;
            run = tool_test::RunTool(kProgram, "",
                                     {.args = args, .stdoutIs = c.output, .defaultSigpipe = true});
        }
        ASSERT_FALSE(run.timedOut);
        EXPECT_EQ(run.signal, 0);
        EXPECT_EQ(run.exitCode, 1) << run.err;
        EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
        EXPECT_EQ(folder.Names(), std::vector<std::string>{"hero.veldranox"});
    }
}

// --- The party ---------------------------------------------------------------------------

// The file that saving a sample hero under its label writes, and its content on paper.
struct SavedHero {
    std::string file;
    hero::SheetContent content;
};
SavedHero Saved(const testing_support::HeroRecipe& recipe) {
    session::Sheet sheet;
    hero::HeroSession session(sheet.program);
    testing_support::Build(recipe, sheet, [&](model::ControlId id) { session.Click(id); });
    return {session.FileText(recipe.label),
            hero::SheetContentOf(hero::Summarise(sheet.Model()), recipe.label)};
}

// The row of a hero on the party's page as pdftotext -layout reads it, flattened.
std::string PartyRow(const hero::SheetContent& c) {
    std::string row = c.title;
    for (const auto& a : c.attributes) row += " " + a.value;
    return row + " " + c.attack + " " + c.code;
}

struct PartyCase {
    std::string label;
    // The hero arguments, each a sample hero's label (its file) or a code; the rows expected.
    std::vector<std::string> heroes;
    std::vector<std::string> refused;  // the arguments that standard error names
    bool outputLast = false;           // the PDF given last, after the heroes
};
void PrintTo(const PartyCase& c, std::ostream* out) { *out << c.label; }

class PartyPdf : public testing::TestWithParam<PartyCase> {};

// `veldranox --pdf OUT.pdf HERO...` writes the party's page, one row a hero whether it came
// from a file or a code, then each hero's page; one hero refused, and every refused one is
// named with its reason on standard error, status 1, and no PDF.
TEST_P(PartyPdf, HasTheRowsAndPagesOrNamesTheRefused) {
    const PartyCase& c = GetParam();
    TempFolder folder;
    std::vector<std::string> args{"--pdf"};
    if (!c.outputLast) args.push_back(folder.File("groupe.pdf"));
    std::vector<std::string> rows;
    for (const std::string& hero : c.heroes) {
        const auto& samples = testing_support::SampleHeroes();
        const auto sample = std::find_if(samples.begin(), samples.end(),
                                         [&](const auto& r) { return r.label == hero; });
        if (sample == samples.end()) {
            args.push_back(hero);  // a code
            hero::ReplaySheet replay;
            std::vector<const hero::SheetAction*> road;
            if (hero::BuildHeroFromCode(hero, replay, road).empty()) {
                rows.push_back(PartyRow(hero::SheetContentOf(hero::Summarise(replay.Model()), "")));
            }
            continue;
        }
        const SavedHero saved = Saved(*sample);
        testing_support::WriteFile(folder.File(hero + ".veldranox"), saved.file);
        args.push_back(folder.File(hero + ".veldranox"));
        rows.push_back(PartyRow(saved.content));
    }
    if (c.outputLast) args.push_back(folder.File("groupe.pdf"));
    const std::vector<std::string> before = folder.Names();
    tool_test::ToolRun run;
    {
        NoDisplay noDisplay;
        run = tool_test::RunTool(kProgram, "", {.args = args});
    }
    ASSERT_FALSE(run.timedOut);
    if (!c.refused.empty()) {
        EXPECT_EQ(run.exitCode, 1);
        const auto lines = run.ErrLines();
        ASSERT_EQ(lines.size(), c.refused.size()) << run.err;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].rfind("veldranox : « " + c.refused[i] + " » : ", 0), 0u) << lines[i];
        }
        EXPECT_EQ(folder.Names(), before) << "a PDF was written";
        return;
    }
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const print_test::PdfReading pdf = print_test::ReadPdf(folder.File("groupe.pdf"));
    ASSERT_EQ(pdf.error, "");
    EXPECT_EQ(pdf.Info("Pages"), std::to_string(1 + c.heroes.size()));
    EXPECT_EQ(pdf.Info("Title"), "Fiche de groupe");
    const std::string text = print_test::Flatten(pdf.layoutText);
    const std::size_t heading = text.find("Fiche de groupe");
    ASSERT_NE(heading, std::string::npos) << text;
    // Each row on one line, in the order given, before the first hero's own page.
    std::size_t at = heading;
    for (const std::string& row : rows) {
        const std::size_t found = text.find(" " + row + " ", at);
        ASSERT_NE(found, std::string::npos) << row << "\n" << pdf.layoutText;
        at = found + row.size();
    }
    EXPECT_LT(at, text.find("FICHE DE HÉROS")) << pdf.layoutText;
}

INSTANTIATE_TEST_SUITE_P(
    Party, PartyPdf,
    testing::Values(PartyCase{"FilesAndCodes",
                              {"FinishedElfe", "1000-03KT-1AG", "FinishedFeeWithoutAttack",
                               "FreshSheet", "1b8d 1bg6 wx9"}},
                    PartyCase{"OneHero", {"FinishedNain"}},
                    PartyCase{"PdfLastAfterHeroes", {"FinishedHomme", "FinishedVoleur"}, {}, true},
                    PartyCase{"OneRefusedByTheRules",
                              {"FinishedElfe", "1000-00BC-GF4", "FinishedBarbare"},
                              {"1000-00BC-GF4"}},
                    PartyCase{"EveryRefusedNamed",
                              {"1B8D-1BG6-WX8", "FinishedElfe", "absent.veldranox"},
                              {"1B8D-1BG6-WX8", "absent.veldranox"}}),
    [](const auto& info) { return info.param.label; });

// The first argument ends in ".pdf" and so does the last: the first is the PDF to write, as
// the manual page says, and the last a hero, whatever its name.
TEST(PartyPdfArguments, FirstPdfWinsOverTheLast) {
    TempFolder folder;
    testing_support::WriteFile(folder.File("aelys.pdf"), ElfeFile());
    tool_test::ToolRun run;
    {
        NoDisplay noDisplay;
        run = tool_test::RunTool(
            kProgram, "", {.args = {"--pdf", folder.File("groupe.pdf"), folder.File("aelys.pdf")}});
    }
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const print_test::PdfReading pdf = print_test::ReadPdf(folder.File("groupe.pdf"));
    EXPECT_EQ(pdf.Info("Pages"), "2");
    EXPECT_EQ(pdf.Info("Title"), "Fiche de groupe");
}

// A hero file's notes reach its page, from the command line as from the sheet; a party given
// "-" last goes whole to standard output.
TEST(PartyPdfArguments, FileNotesOnThePageAndPartyOnStandardOutput) {
    TempFolder folder;
    session::Sheet sheet;
    hero::HeroSession session(sheet.program);
    for (const testing_support::HeroRecipe& r : testing_support::SampleHeroes()) {
        if (r.label == "FinishedNain") {
            testing_support::Build(r, sheet, [&](model::ControlId id) { session.Click(id); });
        }
    }
    session.SetNotes("Cherche la forge de Kazad.\nDoit sept pièces à Orla.");
    testing_support::WriteFile(folder.File("nain.veldranox"), session.FileText("Borin"));
    tool_test::ToolRun run;
    {
        NoDisplay noDisplay;
        run = tool_test::RunTool(
            kProgram, "",
            {.args = {"--pdf", folder.File("nain.veldranox"), folder.File("nain.pdf")}});
    }
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string text = print_test::Flatten(print_test::ReadPdf(folder.File("nain.pdf")).text);
    EXPECT_NE(text.find("Cherche la forge de Kazad. Doit sept pièces à Orla."), std::string::npos)
        << text;

    {
        NoDisplay noDisplay;
        run = tool_test::RunTool(
            kProgram, "", {.args = {"--pdf", folder.File("nain.veldranox"), "1B8D-1BG6-WX9", "-"}});
    }
    ASSERT_EQ(run.exitCode, 0) << run.err;
    testing_support::WriteFile(folder.File("out.pdf"), run.out);
    const print_test::PdfReading pdf = print_test::ReadPdf(folder.File("out.pdf"));
    EXPECT_EQ(pdf.Info("Pages"), "3");
    EXPECT_EQ(pdf.Info("Title"), "Fiche de groupe");
}

struct OutputCase {
    std::string label;
    // The arguments after "--pdf", with "@" for the scratch folder; before the run, the
    // folder holds hero.veldranox, other.veldranox, notes.pdf (a text), old.pdf (a PDF),
    // empty.pdf and saved.pdf (a hero saved under that name).
    std::vector<std::string> args;
    std::string written;  // the file that holds the PDF afterwards; empty: none does
    std::string mention;  // what standard error says when none does
};
void PrintTo(const OutputCase& c, std::ostream* out) { *out << c.label; }

class PdfOutputRule : public testing::TestWithParam<OutputCase> {};

// The PDF goes only to the argument that ends in ".pdf" (any case) or is "-", and only over
// nothing, an empty file or a PDF: two heroes given without a PDF name, or a file of another
// kind named .pdf, change nothing and say why.
TEST_P(PdfOutputRule, NeverOverAFileThatIsNotAPdf) {
    const OutputCase& c = GetParam();
    TempFolder folder;
    testing_support::WriteFile(folder.File("hero.veldranox"), ElfeFile());
    testing_support::WriteFile(folder.File("other.veldranox"), ElfeFile() + " ");
    testing_support::WriteFile(folder.File("notes.pdf"), "Mes notes de partie.\n");
    testing_support::WriteFile(folder.File("empty.pdf"), "");
    testing_support::WriteFile(folder.File("saved.pdf"), ElfeFile());
    tool_test::ToolRun run;
    {
        NoDisplay noDisplay;
        run = tool_test::RunTool(
            kProgram, "",
            {.args = {"--pdf", folder.File("hero.veldranox"), folder.File("old.pdf")}});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        std::vector<std::string> args{"--pdf"};
        for (std::string arg : c.args) {
            if (arg.starts_with('@')) arg = folder.Path() + arg.substr(1);
            args.push_back(arg);
        }
        std::vector<std::pair<std::string, std::string>> before;
        for (const std::string& name : folder.Names()) {
            before.emplace_back(name, testing_support::ReadFile(folder.File(name)));
        }
        run = tool_test::RunTool(kProgram, "", {.args = args});
        for (const auto& [name, bytes] : before) {
            if (name == c.written) continue;
            EXPECT_EQ(testing_support::ReadFile(folder.File(name)), bytes) << name << " changed";
        }
    }
    if (c.written.empty()) {
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.ErrLines().size(), 1u) << run.err;
        EXPECT_NE(run.err.find(c.mention), std::string::npos) << run.err;
        EXPECT_EQ(run.err.rfind("veldranox : ", 0), 0u) << run.err;
    } else {
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(print_test::ReadPdf(folder.File(c.written)).error, "");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Outputs, PdfOutputRule,
    testing::Values(
        OutputCase{"AnotherHeroLast",
                   {"@/hero.veldranox", "@/other.veldranox"},
                   "",
                   "aucun PDF n'est écrit"},
        OutputCase{
            "CodeThenAHero", {"1B8D-1BG6-WX9", "@/other.veldranox"}, "", "aucun PDF n'est écrit"},
        OutputCase{"ThreeHeroesNoPdf",
                   {"@/hero.veldranox", "1B8D-1BG6-WX9", "@/other.veldranox"},
                   "",
                   "aucun PDF n'est écrit"},
        OutputCase{
            "TextNamedPdf", {"@/hero.veldranox", "@/notes.pdf"}, "", "existe et n'est pas un PDF"},
        OutputCase{"HeroSavedAsPdf",
                   {"@/saved.pdf", "@/other.veldranox"},
                   "",
                   "existe et n'est pas un PDF"},
        OutputCase{"EarlierPdf", {"@/hero.veldranox", "@/old.pdf"}, "old.pdf", ""},
        OutputCase{"EmptyFile", {"@/empty.pdf", "@/hero.veldranox"}, "empty.pdf", ""},
        OutputCase{"UpperCaseName", {"@/hero.veldranox", "@/Fiche.PDF"}, "Fiche.PDF", ""}),
    [](const auto& info) { return info.param.label; });

}  // namespace
