// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "DriverRun.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using namespace tool_test;
using Json = nlohmann::json;

// A Nain built in the player's own order, by its controls: magic before attributes, the panel
// opened, cancelled and opened again, a step sold back.
const std::string kNainByClicks =
    "click Command1\nclick Option5\nclick Command1\nclick Check16\nclick Check17\n"
    "click Command7\nclick Command7\nclick Command6\nclick Command13\nclick Command27\n"
    "click Command13\nclick Command17\nclick Command19\nclick Command22\nclick Command23\n"
    "click Command9\n";

// The words that `history` prints are commands: fed back one a line, they build the same
// hero, with the same state, history and code.
TEST(ActionWords, TheHistoryPrintedIsAScriptThatBuildsTheHeroAgain) {
    const ToolRun built = RunDriver(kNainByClicks + "history\nstate\ncode\n");
    ASSERT_EQ(built.err, "");
    const auto lines = built.OutLines();
    ASSERT_EQ(lines.size(), 6u);
    std::string script = "click Command1\n";
    const Json history = Json::parse(lines[3]);
    for (const auto& action : history.at("actions")) {
        script += action.get<std::string>() + "\n";
    }
    const ToolRun again = RunDriver(script + "history\nstate\ncode\n");
    ASSERT_EQ(again.err, "");
    EXPECT_EQ(again.OutLines(), lines);
    EXPECT_EQ(again.exitCode, 0);
}

// An action by its words is the click on its control: `plus Force` as `click Command5`, blanks
// between the words as anywhere; greyed, it does nothing and prints nothing, as the click
// does. Before "OK", or as a word alone, it is refused.
TEST(ActionWords, AreTheClicksOfTheirControls) {
    const ToolRun run = RunDriver(
        "plus Force\nclick Command1\nrace Elfe\nvalider-race\nplus Force\nplus \t Force\n"
        "moins PointDeVie\nattaque\ndes nombre +\ndes faces +\nvalider-attaque\nmagie Blanc 1\n"
        "magie Blanc 3\nplus\nplus Agilite\nget Label14 Caption\nget Command13 Caption\n"
        "history\n");
    EXPECT_EQ(run.ErrLines(), (std::vector<std::string>{Refused(1, "the hero sheet is not open"),
                                                        Refused(14, "unknown command 'plus'"),
                                                        Refused(15, "unknown command 'plus'")}));
    EXPECT_EQ(run.OutLines(),
              (std::vector<std::string>{
                  kShow1, kShow2, kUnload1, Got("Label14", "Caption", "\"3\""),
                  Got("Command13", "Caption", "\"2D6+0\""),
                  R"({"actions":["race Elfe","valider-race","plus Force","plus Force",)"
                  R"("attaque","des nombre +","des faces +","valider-attaque","magie Blanc 1"],)"
                  R"("undone":[]})"}));
    EXPECT_EQ(run.exitCode, 1);
}

const std::string kConfirmedTroll = R"({"actions":["race Troll","valider-troll"],"undone":[]})";

// A confirmed Troll's code loads as a confirmed Troll: FICHE shown, the race locked, the
// magic open with its five points, the game master's step in its history.
TEST(ActionWords, AConfirmedTrollsCodeLoads) {
    const ToolRun run = RunDriver(
        "load-code 1000-0000-0B8\nhistory\nget Frame2 Visible\nget Frame1 Enabled\n"
        "get Frame5 Enabled\nget LabelM Caption\nget Label12 Caption\ncode\n");
    ASSERT_EQ(run.err, "");
    EXPECT_EQ(run.OutLines(),
              (std::vector<std::string>{
                  kShow1, kShow2, kUnload1, kConfirmedTroll, Got("Frame2", "Visible", "true"),
                  Got("Frame1", "Enabled", "false"), Got("Frame5", "Enabled", "true"),
                  Got("LabelM", "Caption", "\"5\""), Got("Label12", "Caption", "\"64\""),
                  R"({"code":"1000-0000-0B8"})"}));
}

// The game master confirms the Troll that the sheet's button refuses with its message: the
// same hero as its code gives, a step that undo takes back and a file keeps; refused, with the
// reason, where it cannot apply.
TEST(ActionWords, TheGameMasterConfirmsTheTroll) {
    testing_support::TempFolder folder;
    const std::string path = folder.File("troll.veldranox");
    const ToolRun run = RunDriver(
        "click Command1\nconfirm-troll\nclick Option4\nclick Command1\nconfirm-troll\n"
        "confirm-troll\nhistory\nstate\nundo\nget Frame2 Visible\nvalider-troll\nconfirm-troll now\n"
        "save " +
        path + "\nopen " + path + "\nhistory\n");
    EXPECT_EQ(run.ErrLines(),
              (std::vector<std::string>{Refused(2, "the Troll is not selected (race Troll first)"),
                                        Refused(6, "the race is already confirmed"),
                                        Refused(12, "usage: confirm-troll")}));
    const auto lines = run.OutLines();
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(Json::parse(lines[3]).at("event"), "message");
    EXPECT_EQ(lines[4], kConfirmedTroll);
    EXPECT_EQ(lines[6], Got("Frame2", "Visible", "false"));
    EXPECT_EQ(lines[7], kConfirmedTroll);  // taken again by its word, saved and opened

    const ToolRun loaded = RunDriver("load-code 1000-0000-0B8\nstate\n");
    ASSERT_EQ(loaded.err, "");
    EXPECT_EQ(loaded.OutLines().back(), lines[5]);
}

// A path may hold blanks: quoted, with \" and \\ inside, every blank kept; or as the rest of
// the line, where a run of blanks is one blank, as between words.
TEST(ActionWords, PathsQuotedOrToTheEndOfTheLine) {
    testing_support::TempFolder folder;
    const std::string dir = folder.File("mes  héros");
    fs::create_directories(dir);
    const ToolRun run = RunDriver(
        "click Command1\nrace Elfe\n"
        "save \"" +
        dir +
        "/Aelis \\\"la\\\" sage.veldranox\"  \n"
        "save " +
        folder.Path() +
        "/un héros.veldranox   \n"
        "open \"" +
        dir +
        "/Aelis \\\"la\\\" sage.veldranox\"\n"
        "save \"" +
        dir +
        "/x\" y\n"
        "save \"\"\n"
        "open \"" +
        dir +
        "\n"
        "history\n");
    EXPECT_EQ(run.ErrLines(),
              (std::vector<std::string>{Refused(6, "usage: save PATH (text after the quoted path)"),
                                        Refused(7, "usage: save PATH (an empty path)"),
                                        Refused(8,
                                                "usage: open PATH (a quoted path without its "
                                                "closing quote)")}));
    EXPECT_TRUE(fs::is_regular_file(dir + "/Aelis \"la\" sage.veldranox"));
    EXPECT_TRUE(fs::is_regular_file(folder.Path() + "/un héros.veldranox"));
    EXPECT_EQ(run.OutLines().back(), R"({"actions":["race Elfe"],"undone":[]})");
}

// `export` takes its path as `save` does: quoted, or the rest of the line after its format.
TEST(ActionWords, ExportPathsQuotedOrToTheEndOfTheLine) {
    testing_support::TempFolder folder;
    const std::string dir = folder.File("mes  héros");
    fs::create_directories(dir);
    const ToolRun run = RunDriver(
        "click Command1\nrace Elfe\n"
        "export texte \"" +
        dir +
        "/Aelis \\\"la\\\" sage.txt\"\n"
        "export json " +
        folder.Path() +
        "/un héros.json  \n"
        "export foundry \"" +
        dir +
        "/x.json\" y\n"
        "export json\n");
    EXPECT_EQ(run.ErrLines(),
              (std::vector<std::string>{
                  Refused(5, "usage: export FORMAT PATH (text after the quoted path)"),
                  Refused(6, "usage: export FORMAT PATH")}));
    EXPECT_TRUE(fs::is_regular_file(dir + "/Aelis \"la\" sage.txt"));
    EXPECT_TRUE(fs::is_regular_file(folder.Path() + "/un héros.json"));
    EXPECT_FALSE(fs::exists(dir + "/x.json"));
}

// The longest notes fit on one line, escaped, each character four bytes of UTF-8; one
// character more is refused by the notes' own rule, not by the line's length.
TEST(ActionWords, TheLongestNotesFitOnALine) {
    std::string notes;
    for (int i = 0; i < 10'000; ++i) notes += "\xF0\x9F\x90\x89";  // a dragon
    const ToolRun run =
        RunDriver("click Command1\nnotes " + notes + "\nnotes " + notes + "x\nsummary\n");
    ASSERT_EQ(run.ErrLines().size(), 1u) << run.err;
    EXPECT_NE(run.ErrLines()[0].find("line 3: refused notes"), std::string::npos) << run.err;
    const std::string summary = Json::parse(run.OutLines().back()).at("summary");
    EXPECT_NE(summary.find(notes), std::string::npos);
}

}  // namespace
