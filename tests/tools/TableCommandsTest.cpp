// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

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
    EXPECT_EQ(run.ErrLines(), (std::vector<std::string>{
                                  Refused(1, "the hero sheet is not open"),
                                  Refused(3, "the hero has no attack bought"),
                                  Refused(4, "usage: roll")}));
    EXPECT_EQ(run.exitCode, 1);
    const auto lines = run.OutLines();
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[3], lines[6]);
    EXPECT_TRUE(nlohmann::json::parse(lines[4]).contains("roll")) << lines[4];
}

}  // namespace
