// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "RunTool.h"
#include "hero/HeroExport.h"
#include "hero/HeroSession.h"
#include "session/Sheet.h"
#include "support/TempFolder.h"

namespace export_command_test {

using testing_support::ReadFile;
using testing_support::TempFolder;
using testing_support::WriteFile;

const std::string kProgram = VELDRANOX_PROGRAM_PATH;

struct Saved {
    std::string file;             // the hero file's text
    hero::ExportedHero exported;  // what the exports take of it
};

// The guide's Elfe saved as "Aélys", with notes.
Saved Aelys() {
    session::Sheet sheet;
    hero::HeroSession session(sheet.program);
    EXPECT_EQ(session.LoadCode("1B8D-1BG6-WX9"), "");
    session.SetNotes("Née à Lórien.");
    return {session.FileText("Aélys"), {session.Summary(), "Aélys", "Née à Lórien.", {}}};
}

// The code's hero, which has no name.
hero::ExportedHero OfCode(const std::string& code) {
    session::Sheet sheet;
    hero::HeroSession session(sheet.program);
    EXPECT_EQ(session.LoadCode(code), "");
    return {session.Summary(), "", "", {}};
}

struct Case {
    std::string label;
    // The arguments after "--export", with "@" for the scratch folder, which holds
    // aelys.veldranox and other.veldranox (heroes), notes.txt (the player's) and kept.json (a
    // hero saved under a .json name).
    std::vector<std::string> args;
    std::string written;   // the file that holds the export afterwards ("-": standard output)
    std::string expected;  // what it holds
    std::string mention;   // when nothing is written: what standard error says
};
void PrintTo(const Case& c, std::ostream* out) { *out << c.label; }

class ExportCommand : public testing::TestWithParam<Case> {};

// `veldranox --export FORMAT OUT HERO...` writes the export whole, to a file or standard
// output, with no display; or changes nothing and says why on one line, with status 1.
TEST_P(ExportCommand, WritesTheExportOrSaysWhyNot) {
    const Case& c = GetParam();
    TempFolder folder;
    const Saved aelys = Aelys();
    WriteFile(folder.File("aelys.veldranox"), aelys.file);
    WriteFile(folder.File("other.veldranox"), aelys.file + "\n");
    WriteFile(folder.File("notes.txt"), "Acheter du pain.\n");
    WriteFile(folder.File("kept.json"), aelys.file);
    std::vector<std::pair<std::string, std::string>> before;
    for (const std::string& name : folder.Names())
        before.emplace_back(name, ReadFile(folder.File(name)));
    std::vector<std::string> args{"--export"};
    for (std::string arg : c.args) {
        if (arg.starts_with('@')) arg = folder.Path() + arg.substr(1);
        args.push_back(arg);
    }
    const tool_test::ToolRun run =
        tool_test::RunTool(kProgram, "", {.args = args, .timeout = std::chrono::seconds(30)});
    ASSERT_EQ(run.signal, 0) << run.err;
    for (const auto& [name, bytes] : before) {
        if (name == c.written) continue;
        EXPECT_EQ(ReadFile(folder.File(name)), bytes) << name << " changed";
    }
    if (c.written.empty()) {
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.ErrLines().size(), 1u) << run.err;
        EXPECT_NE(run.err.find(c.mention), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(folder.Names().size(), before.size()) << "a file was left behind";
        return;
    }
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(c.written == "-" ? run.out : ReadFile(folder.File(c.written)), c.expected);
}

std::string JsonOf(std::vector<hero::ExportedHero> heroes) { return hero::ExportJson(heroes); }

INSTANTIATE_TEST_SUITE_P(
    Cases, ExportCommand,
    testing::Values(
        Case{"JsonOfAFile",
             {"json", "@/aelys.json", "@/aelys.veldranox"},
             "aelys.json",
             JsonOf({Aelys().exported}),
             ""},
        Case{"PartyIsAnArray",
             {"json", "@/groupe.JSON", "@/aelys.veldranox", "1000-3E1K-8H1", "@/other.veldranox"},
             "groupe.JSON",
             JsonOf({Aelys().exported, OfCode("1000-3E1K-8H1"), Aelys().exported}),
             ""},
        Case{"TextToStandardOutput",
             {"texte", "-", "1b8d 1bg6 wx9"},
             "-",
             [] {
                 const hero::ExportedHero h = OfCode("1B8D-1BG6-WX9");
                 return hero::ExportText({&h, 1});
             }(),
             ""},
        Case{"ActorOfAFile",
             {"foundry", "@/aelys.acteur.json", "@/aelys.veldranox"},
             "aelys.acteur.json",
             hero::ExportFoundry(Aelys().exported),
             ""},
        Case{"OutputIsAnotherHero",
             {"json", "@/other.veldranox", "@/aelys.veldranox"},
             "",
             "",
             "ne finit pas par .json"},
        Case{"HeroSavedAsJson",
             {"json", "@/kept.json", "@/aelys.veldranox"},
             "",
             "",
             "n'est pas un export JSON"},
        Case{"PlayersText",
             {"texte", "@/notes.txt", "@/aelys.veldranox"},
             "",
             "",
             "n'est pas un texte exporté"},
        Case{"OutputIsTheHero",
             {"json", "@/aelys.veldranox", "@/aelys.veldranox"},
             "",
             "",
             "ne finit pas par .json"},
        Case{"PartyForFoundry",
             {"foundry", "@/g.json", "@/aelys.veldranox", "1B8D-1BG6-WX9"},
             "",
             "",
             "un acteur par fichier"},
        Case{"UnknownFormat",
             {"pdf", "@/a.pdf", "@/aelys.veldranox"},
             "",
             "",
             "texte, json ou foundry"},
        Case{"MissingHero", {"json", "@/a.json"}, "", "", "--export texte|json|foundry"},
        Case{"RefusedCode",
             {"json", "@/a.json", "@/aelys.veldranox", "1B8D-1BG6-WX8"},
             "",
             "",
             "code mal recopié"}),
    [](const auto& info) { return info.param.label; });

// Whatever the hero, finished or not, it exports; an earlier export is replaced by the next.
TEST(ExportCommandAgain, AnEarlierExportIsReplaced) {
    TempFolder folder;
    const std::string out = folder.File("h.json");
    ASSERT_EQ(tool_test::RunTool(kProgram, "", {.args = {"--export", "json", out, "1000-3E1K-8H1"}})
                  .exitCode,
              0);
    const tool_test::ToolRun again =
        tool_test::RunTool(kProgram, "", {.args = {"--export", "json", out, "1B8D-1BG6-WX9"}});
    ASSERT_EQ(again.exitCode, 0) << again.err;
    EXPECT_EQ(nlohmann::json::parse(ReadFile(out))["code"], "1B8D-1BG6-WX9");
}

// A reader that goes away early, or a closed standard output, is a reason and status 1, never
// a death by SIGPIPE.
TEST(ExportCommandAgain, StandardOutputThatFails) {
    for (const tool_test::Output output :
         {tool_test::Output::ReaderGone, tool_test::Output::Closed}) {
        const tool_test::ToolRun run =
            tool_test::RunTool(kProgram, "",
                               {.args = {"--export", "texte", "-", "1B8D-1BG6-WX9"},
                                .stdoutIs = output,
                                .defaultSigpipe = true});
        EXPECT_EQ(run.signal, 0);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.err.find("la sortie standard refuse l'export"), std::string::npos) << run.err;
    }
}

}  // namespace export_command_test
