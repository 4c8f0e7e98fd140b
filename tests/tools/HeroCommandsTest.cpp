// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "DriverRun.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using namespace tool_test;

class HeroCommands : public ::testing::Test {
protected:
    std::string Path(const std::string& name) const { return folder.File(name); }
    static std::string Contents(const std::string& path) { return testing_support::ReadFile(path); }
    // Runs the script; each "@" in it stands for the test's own folder.
    ToolRun Run(std::string script) const {
        for (std::size_t at = script.find('@'); at != std::string::npos; at = script.find('@')) {
            script.replace(at, 1, folder.Path());
        }
        return RunDriver(script);
    }

    testing_support::TempFolder folder;
};

// Undo takes back the last action, redo takes it again, and history lists both sides; a
// click that changes nothing (the race already selected) is not among them.
TEST_F(HeroCommands, UndoRedoAndHistory) {
    const ToolRun run = Run(
        "click Command1\nclick Option2\nclick Option6\nclick Command1\nclick Command5\n"
        "history\nundo\nundo\nhistory\nget Frame2 Visible\nredo\nget Frame2 Visible\nhistory\n");
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.OutLines(),
              (std::vector<std::string>{
                  kShow1, kShow2, kUnload1,
                  R"({"actions":["race Elfe","valider-race","plus Force"],"undone":[]})",
                  R"({"actions":["race Elfe"],"undone":["valider-race","plus Force"]})",
                  R"({"control":"Frame2","property":"Visible","value":false})",
                  R"({"control":"Frame2","property":"Visible","value":true})",
                  R"({"actions":["race Elfe","valider-race"],"undone":["plus Force"]})"}));
    EXPECT_EQ(run.exitCode, 0);
}

// The hero's commands that cannot be done are refused like any line and change nothing.
TEST_F(HeroCommands, WhatCannotBeDoneIsRefused) {
    const ToolRun run =
        Run("undo\nnew\nhistory\nsave @/a.veldranox\nclick Command1\nundo\nredo\nundo now\n"
            "save\nopen \"a b\nnew\nclick Option1\nnew\nredo\nget Label12 Caption\n");
    EXPECT_EQ(
        run.ErrLines(),
        (std::vector<std::string>{
            Refused(1, "the hero sheet is not open"), Refused(2, "the hero sheet is not open"),
            Refused(3, "the hero sheet is not open"), Refused(4, "the hero sheet is not open"),
            Refused(6, "nothing to undo"), Refused(7, "nothing to redo"), Refused(8, "usage: undo"),
            Refused(9, "usage: save PATH"),
            Refused(10, "usage: open PATH (a quoted path without its closing quote)"),
            Refused(14, "nothing to redo")}));
    EXPECT_EQ(run.OutLines(), (std::vector<std::string>{kShow1, kShow2, kUnload1,
                                                        Got("Label12", "Caption", "\"80\"")}));
    EXPECT_FALSE(fs::exists(Path("a.veldranox")));
    EXPECT_EQ(run.exitCode, 1);
}

// A hero saved by one run opens in another, even before "OK", which it then skips: the same
// records, the same history, and nothing to redo.
TEST_F(HeroCommands, SavedHeroOpensInAnotherRun) {
    const std::string build =
        "click Command1\nclick Option5\nclick Command1\nclick Command7\nclick Command13\n"
        "click Command17\nclick Command19\nclick Command23\nclick Check16\nundo\n"
        "save @/Gimli.veldranox\n";
    const ToolRun saved = Run(build + "state\nhistory\n");
    ASSERT_EQ(saved.err, "");
    const auto savedLines = saved.OutLines();
    ASSERT_EQ(savedLines.size(), 5u);
    const std::string text = Contents(Path("Gimli.veldranox"));
    EXPECT_NE(text.find("\"name\": \"Gimli\""), std::string::npos) << text;

    const ToolRun opened = Run("open @/Gimli.veldranox\nstate\nhistory\n");
    ASSERT_EQ(opened.err, "");
    EXPECT_EQ(opened.OutLines(),
              (std::vector<std::string>{
                  kShow1, kShow2, kUnload1, savedLines[3],
                  R"({"actions":["race Nain","valider-race","plus Endurance",)"
                  R"("attaque","des nombre +","des faces +","valider-attaque"],"undone":[]})"}));
    // Saved again, the hero keeps its name whatever the new file is called.
    const ToolRun again = Run("open @/Gimli.veldranox\nsave @/copy.veldranox\n");
    ASSERT_EQ(again.err, "");
    EXPECT_EQ(Contents(Path("copy.veldranox")), text);
}

// A refused file names its path and its fault, and the hero on the sheet stays; a save that
// cannot be made leaves the old file whole.
TEST_F(HeroCommands, BadFilesAndFailedSavesChangeNothing) {
    {
        std::ofstream(Path("bad.veldranox"))
            << R"({"format":"veldranox-hero","version":3,"program":"9","name":"x",)"
               R"("actions":[],"summary":{}})";
    }
    std::ofstream(Path("folder-is-a-file")) << "keep me";
    const ToolRun run =
        Run("click Command1\nclick Option6\nopen @/bad.veldranox\nopen @/none.veldranox\n"
            "save @/folder-is-a-file/x.veldranox\nhistory\n");
    const auto err = run.ErrLines();
    ASSERT_EQ(err.size(), 3u) << run.err;
    EXPECT_EQ(err[0], Refused(3, "refused '" + Path("bad.veldranox") +
                                     "': le fichier est d'un format plus récent (version 3) que "
                                     "celui que ce programme lit (version 2) : il faut une "
                                     "version plus récente de Veldranox"));
    EXPECT_EQ(err[1], Refused(4, "cannot open '" + Path("none.veldranox") +
                                     "': impossible d'ouvrir le fichier : le fichier ou son "
                                     "dossier n'existe pas"));
    EXPECT_EQ(err[2], Refused(5, "cannot save '" + Path("folder-is-a-file/x.veldranox") +
                                     "': impossible d'écrire dans le dossier : un élément du "
                                     "chemin n'est pas un dossier"));
    EXPECT_EQ(run.OutLines().back(), R"({"actions":["race Elfe"],"undone":[]})");
    EXPECT_EQ(Contents(Path("folder-is-a-file")), "keep me");
}

// The summary opens with the hero's name once a save or a file has given it one, even a name
// whose bytes are not UTF-8.
TEST_F(HeroCommands, SummaryNamesTheHero) {
    const ToolRun run =
        Run("click Command1\nsummary\nsave @/Gimli.veldranox\nsummary\nnew\n"
            "save @/\xff\xfe.veldranox\nsummary\n");
    ASSERT_EQ(run.err, "");
    const auto lines = run.OutLines();
    ASSERT_EQ(lines.size(), 6u);
    const auto title = [](const std::string& line) {
        const std::string text = nlohmann::json::parse(line).at("summary").get<std::string>();
        return text.substr(0, text.find('\n'));
    };
    EXPECT_EQ(title(lines[3]), "Héros sans nom");
    EXPECT_EQ(title(lines[4]), "Gimli");
    EXPECT_EQ(title(lines[5]), "\uFFFD\uFFFD");
}

}  // namespace
