// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "DriverRun.h"

namespace {

using namespace tool_test;

// The players' guide's Elfe, whose attack is 1D12+3.
const std::string kElfe = "load-code 1B8D-1BG6-WX9\n";

std::string Times(const std::string& line, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += line;
    return out;
}

// `roll` throws the hero's dice: one face a die, within its faces, and the total with the
// bonus; over many rolls every face turns up, and a seed makes the run repeat exactly.
TEST(TableCommands, RollThrowsTheBoughtDiceAndTheSeedRepeatsThem) {
    const std::string script = kElfe + Times("roll\n", 600);
    const ToolRun run = RunDriver(script, {.args = {"--seed", "42"}});
    ASSERT_EQ(run.err, "");
    ASSERT_EQ(run.exitCode, 0);
    const auto lines = run.OutLines();
    ASSERT_EQ(lines.size(), 603u);
    std::set<int> seen;
    for (std::size_t i = 3; i < lines.size(); ++i) {
        const auto roll = nlohmann::json::parse(lines[i]).at("roll");
        ASSERT_EQ(roll.at("dice"), "1D12+3") << lines[i];
        const auto faces = roll.at("faces").get<std::vector<int>>();
        ASSERT_EQ(faces.size(), 1u) << lines[i];
        ASSERT_GE(faces[0], 1);
        ASSERT_LE(faces[0], 12);
        ASSERT_EQ(roll.at("total"), faces[0] + 3) << lines[i];
        seen.insert(faces[0]);
    }
    EXPECT_EQ(seen.size(), 12u);
    EXPECT_EQ(RunDriver(script, {.args = {"--seed", "42"}}).out, run.out);
    EXPECT_NE(RunDriver(script, {.args = {"--seed", "43"}}).out, run.out);
}

// A roll before the sheet, without a bought attack or with words after it is refused as any
// line, and the rolls change nothing of the hero: its history stays as it was.
TEST(TableCommands, RollsRefusedAndRollsThatChangeNothing) {
    const ToolRun run = RunDriver("roll\nclick Command1\nroll\nroll now\n" + kElfe +
                                  "history\nroll\nroll\nhistory\n");
    EXPECT_EQ(run.ErrLines(), (std::vector<std::string>{Refused(1, "the hero sheet is not open"),
                                                        Refused(3, "the hero has no attack bought"),
                                                        Refused(4, "usage: roll")}));
    EXPECT_EQ(run.exitCode, 1);
    const auto lines = run.OutLines();
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[3], lines[6]);
    EXPECT_TRUE(nlohmann::json::parse(lines[4]).contains("roll")) << lines[4];
}

// `name` and `notes` give the summary its first line and its notes, `\n` a new line; the
// file keeps both, and saving under another file's name keeps the name.
TEST(TableCommands, NameAndNotesReachTheSummaryAndTheFile) {
    const std::string path = testing::TempDir() + "table-commands.veldranox";
    const ToolRun run = RunDriver(kElfe +
                                  "name  Aëlys   la Sage \nnotes Doit 3 pièces.\\nArc court\n"
                                  "summary\nsave " +
                                  path + "\nopen " + path + "\nsummary\n");
    ASSERT_EQ(run.err, "");
    const auto lines = run.OutLines();
    ASSERT_EQ(lines.size(), 5u);
    const std::string first = nlohmann::json::parse(lines[3]).at("summary");
    EXPECT_EQ(first.rfind("Aëlys la Sage\n", 0), 0u) << first;
    EXPECT_NE(first.find("\nNotes\u00a0:\nDoit 3 pièces.\nArc court\n"), std::string::npos)
        << first;
    // The file keeps both: the hero opened again is the same on paper.
    EXPECT_EQ(nlohmann::json::parse(lines[4]).at("summary"), first);
    std::remove(path.c_str());
}

// A name or notes the hero cannot take are refused as any line, with the reason in French,
// and the hero keeps what it had.
TEST(TableCommands, NamesAndNotesRefused) {
    const ToolRun run = RunDriver("name Arn\n" + kElfe + "name Arn\nname " + std::string(61, 'W') +
                                  "\nname A\x01b\nnotes a\x1b\nsummary\n");
    EXPECT_EQ(
        run.ErrLines(),
        (std::vector<std::string>{
            Refused(1, "the hero sheet is not open"),
            Refused(4, "refused name: le nom dépasse 60 caractères"),
            Refused(5, "refused name: le nom contient un caractère de contrôle (n° 2)"),
            Refused(6, "refused notes: les notes contiennent un caractère de contrôle (n° 2)")}));
    const std::string summary = nlohmann::json::parse(run.OutLines().back()).at("summary");
    EXPECT_EQ(summary.rfind("Arn\n", 0), 0u) << summary;
    EXPECT_EQ(summary.find("Notes"), std::string::npos) << summary;
}

}  // namespace
