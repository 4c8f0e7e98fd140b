// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RunTool.h"

namespace {

using tool_test::RunTool;
using tool_test::ToolRun;

const std::string kExplorer = VELDRANOX_EXPLORE_PATH;

struct ArgumentsCase {
    std::string name;
    std::vector<std::string> args;
    int exit;
    std::string firstErrLine;  // empty: nothing on standard error
};

// GoogleTest finds this by argument-dependent lookup, so a failing case is reported by its name
// and not as a dump of the struct's bytes.
void PrintTo(const ArgumentsCase& c, std::ostream* os) { *os << c.name; }

class ExplorerArguments : public ::testing::TestWithParam<ArgumentsCase> {};

// Arguments that would make the explorer check nothing, or drop an option unheard, are refused
// with status 2 and a line saying why, before anything is explored; the others run.
TEST_P(ExplorerArguments, AreRefusedOrRun) {
    const ArgumentsCase& c = GetParam();
    // The explorer gets an empty standard input; the case acts through its arguments alone.
    const ToolRun run = RunTool(kExplorer, "", {.args = c.args});
    EXPECT_FALSE(run.timedOut);
    EXPECT_EQ(run.signal, 0);
    EXPECT_EQ(run.exitCode, c.exit) << run.out << run.err;
    const auto err = run.ErrLines();
    // The expected line, not the exit status, picks the branch, so a refusal case must fill it in.
    if (c.firstErrLine.empty()) {
        EXPECT_TRUE(err.empty()) << run.err;
        // Status 0 with a silent standard error would not show that anything was explored; the
        // closing words in the output do.
        EXPECT_NE(run.out.find("nothing broken"), std::string::npos) << run.out;
    } else {
        // This must be an ASSERT: front() on an empty vector is undefined, so the test has to stop
        // here.
        ASSERT_FALSE(err.empty());
        // Only the first line is compared; further lines on standard error would pass.
        EXPECT_EQ(err.front(), c.firstErrLine);
        EXPECT_TRUE(run.out.empty()) << "it explored: " << run.out;
    }
}

// A count that is missing or is "-3" makes `--random` itself a bad argument, while "0" is read as
// a number and then refused for its value. The clashing options stand on either side of
// `--random`, so that a refusal cannot depend on their order. The last two cases run, and keep the
// refusals from being too broad.
const std::vector<ArgumentsCase> kArguments = {
    {"OnlyMatchingNoPart",
     {"--only", "zzz"},
     2,
     "veldranox-explore: no part's name contains 'zzz'"},
    {"RandomOfZero",
     {"--random", "0"},
     2,
     "veldranox-explore: --random needs a positive count of actions, not 0"},
    {"RandomWithoutCount", {"--random"}, 2, "veldranox-explore: bad argument '--random'"},
    {"RandomOfNoNumber", {"--random", "-3"}, 2, "veldranox-explore: bad argument '--random'"},
    {"SeedWithoutRandom",
     {"--seed", "5"},
     2,
     "veldranox-explore: --seed applies only with --random"},
    {"LongestSessionWithoutRandom",
     {"--only", "magic grid", "--longest-session", "9"},
     2,
     "veldranox-explore: --longest-session applies only with --random"},
    {"OnlyWithRandom",
     {"--random", "10", "--only", "magic"},
     2,
     "veldranox-explore: --only does not apply with --random"},
    {"SheetDepthWithRandom",
     {"--sheet-depth", "2", "--random", "10"},
     2,
     "veldranox-explore: --sheet-depth does not apply with --random"},
    {"SheetStatesWithRandom",
     {"--random", "10", "--sheet-states", "5"},
     2,
     "veldranox-explore: --sheet-states does not apply with --random"},
    {"EveryBalanceWithRandom",
     {"--random", "10", "--every-balance"},
     2,
     "veldranox-explore: --every-balance does not apply with --random"},
    {"NoAttributesWithRandom",
     {"--no-attributes", "--random", "10"},
     2,
     "veldranox-explore: --no-attributes does not apply with --random"},
    {"OnlyMatchingAPartRuns", {"--only", "magic grid, 5 points"}, 0, ""},
    {"RandomWithItsOwnOptionsRuns",
     {"--random", "200", "--seed", "2", "--longest-session", "50"},
     0,
     ""},
};

// The case's name ends the test's name, as in
// Explorer/ExplorerArguments.AreRefusedOrRun/RandomOfZero, so each must be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Explorer, ExplorerArguments, ::testing::ValuesIn(kArguments),
                         [](const auto& info) { return info.param.name; });

}  // namespace
