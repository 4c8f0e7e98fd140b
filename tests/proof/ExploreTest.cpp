// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <sstream>

#include <nlohmann/json.hpp>

#include "Catalogue.h"
#include "Explorer.h"
#include "ReplayScript.h"
#include "ScriptDriver.h"
#include "forms/Form2.h"
#include "forms/SheetControls.h"

namespace explore {
void PrintTo(const ExplorePlan& plan, std::ostream* out) { *out << plan.name; }
}  // namespace explore

namespace {

namespace controls = forms::form2::controls;
using explore::ExplorePlan;

// The parts of the sheet explored whole, one test case each, so that they run side by side.
// The attributes of the largest budgets run to millions of states and are left to the
// documented full run. The sanitizers' build is ten times slower: it explores the attack
// panel at each race's starting balance only, and the whole sheet less deep.
std::vector<ExplorePlan> Explorations() {
#ifdef VELDRANOX_PROOF_SANITIZED
    constexpr bool kSanitized = true;
#else
    constexpr bool kSanitized = false;
#endif
    std::vector<ExplorePlan> plans = explore::Catalogue({.sheetDepth = kSanitized ? 6u : 8u,
                                                         .sheetStates = 400000,
                                                         .everyBalance = false,
                                                         .attributes = true});
    std::erase_if(plans, [&](const ExplorePlan& s) {
        if (s.name.starts_with("attributes")) return s.name != "attributes, Option8";
        if (kSanitized && s.name.starts_with("attack panel")) {
            return s.setup.size() > 2;  // beyond the race's confirmation: a lower balance
        }
        return false;
    });
    return plans;
}

std::string TestName(const ::testing::TestParamInfo<ExplorePlan>& info) {
    std::string name;
    for (char ch : info.param.name) {
        if (std::isalnum(static_cast<unsigned char>(ch))) name += ch;
    }
    return name;
}

class EveryPart : public ::testing::TestWithParam<ExplorePlan> {};

// Every state that clicks reach keeps every invariant of the sheet.
TEST_P(EveryPart, KeepsEveryInvariant) {
    const explore::ExploreResult r = explore::Explore(GetParam());
    ASSERT_FALSE(r.broken) << r.broken->violation.invariant << ": " << r.broken->violation.detail
                           << "\n"
                           << explore::ReplayScript(r.broken->path, r.name);
    EXPECT_TRUE(r.exhausted || r.name == "whole sheet") << r.name;
}

INSTANTIATE_TEST_SUITE_P(Explore, EveryPart, ::testing::ValuesIn(Explorations()), TestName);

struct KnownCount {
    const char* part;
    std::size_t states;
};

// The sizes of the small parts follow from the rules: the grid's rows fill and empty from the
// left, so 5 points reach the C(10,5) = 252 spreads and 25 points all 6^5 = 7776 (the start
// differs from the empty grid after a click in "Valider" alone, which the balance's copy
// withdraws); a Fee can only move its Endurance (8 values) and its Chance (15).
TEST(Explore, SmallPartsHaveTheSizeTheRulesGive) {
    const KnownCount kCounts[] = {
        {"race choice", 19},
        {"magic grid, 5 points, balance 80", 253},
        {"magic grid, 25 points, balance 76", 7776},
        {"attributes, Option8", 120},
        {"attack panel, Option8, balance 26", 1},
    };
    const auto plans = Explorations();
    for (const KnownCount& known : kCounts) {
        const auto plan = std::find_if(plans.begin(), plans.end(),
                                       [&](const ExplorePlan& s) { return s.name == known.part; });
        ASSERT_NE(plan, plans.end()) << known.part;
        EXPECT_EQ(explore::Explore(*plan).states, known.states) << known.part;
    }
}

// A planted rule ("the balance never reaches 78") is caught on the shortest path, the Homme's
// confirmation and one step of Force, and the printed script replays to the broken state.
TEST(Explore, ReportsTheShortestPathAsAReplayableScript) {
    ExplorePlan plan{.name = "planted", .maxDepth = 4};
    plan.check = [](const model::FormModel& m) -> std::optional<rules::Violation> {
        if (m.Caption(controls::kBalance) == "78") return rules::Violation{"planted", ""};
        return std::nullopt;
    };
    const explore::ExploreResult r = explore::Explore(plan);
    ASSERT_TRUE(r.broken);
    EXPECT_EQ(r.broken->path, (std::vector<std::string>{"Command1", "Command5"}));

    std::istringstream script(explore::ReplayScript(r.broken->path, "planted"));
    std::ostringstream out, err;
    EXPECT_EQ(script::ScriptDriver(out, err).Run(script), 0) << err.str();
    std::string line, last;
    std::istringstream lines(out.str());
    while (std::getline(lines, line)) last = line;
    EXPECT_EQ(nlohmann::json::parse(last)["controls"]["Label12"]["Caption"], "78");
}

}  // namespace
