// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "rules/focus/FocusRule.h"
#include "rules/shell/Program.h"
#include "session/RandomClicker.h"
#include "session/Sheet.h"

namespace {

using rules::focus::FocusAfter;
using session::Sheet;

struct FocusCase {
    const char* name;
    std::vector<std::string> before;  // clicks that bring the sheet to the case
    const char* acted;                // the click whose focus is asked
    const char* focus;                // where the focus goes; empty: it stays
};

void PrintTo(const FocusCase& c, std::ostream* os) { *os << c.name; }

std::string NameOf(const model::FormModel& m, std::optional<model::ControlId> id) {
    return id ? std::string(m[*id].Name()) : std::string();
}

class FocusAfterAction : public testing::TestWithParam<FocusCase> {};

// After each action the focus goes on where the play goes, or to the frame of a control that
// the action put out of reach, and stays on a control that is still live.
TEST_P(FocusAfterAction, GoesWhereThePlayGoesOn) {
    Sheet s;
    for (const std::string& click : GetParam().before) ASSERT_TRUE(s.Click(click)) << click;
    ASSERT_TRUE(s.Click(GetParam().acted)) << GetParam().acted;
    EXPECT_EQ(NameOf(s.Model(), FocusAfter(s.Model(), s.Id(GetParam().acted))),
              GetParam().focus);
}

const std::vector<std::string> kPanelReady{"Command1", "Command13", "Command17", "Command19"};

INSTANTIATE_TEST_SUITE_P(
    Sheet, FocusAfterAction,
    testing::Values(
        FocusCase{"RaceConfirmedGoesToTheAttributes", {}, "Command1", "Frame2"},
        FocusCase{"FeeConfirmedGoesToTheAttributes", {"Option8"}, "Command1", "Frame2"},
        FocusCase{"TrollRefusedStaysOnTheConfirmation", {"Option4"}, "Command1", ""},
        FocusCase{"RaceSelectedTakesIt", {}, "Option6", "Option6"},
        FocusCase{"AttaqueGoesToItsPanel", {"Command1"}, "Command13", "Frame6"},
        FocusCase{"ValiderGoesBackToTheAttributes", kPanelReady, "Command23", "Frame2"},
        FocusCase{"AnnulerGoesBackToTheAttributes", {"Command1", "Command13"}, "Command27",
                  "Frame2"},
        FocusCase{"PlusStillLiveKeepsIt", {"Command1"}, "Command5", ""},
        FocusCase{"PlusAtItsMaximumGivesItToItsFrame",
                  {"Command1", "Command7", "Command7", "Command7", "Command7", "Command7",
                   "Command7"},
                  "Command7",
                  "Frame2"},
        FocusCase{"MinusAtItsMinimumGivesItToItsFrame", {"Command1", "Command5"}, "Command4",
                  "Frame2"},
        FocusCase{"DiceAtTheirLimitGiveItToThePanel",
                  {"Command1", "Command13", "Command17", "Command17"},
                  "Command17",
                  "Frame6"},
        FocusCase{"BoxTickedKeepsIt", {"Command1"}, "Check1", ""}),
    [](const testing::TestParamInfo<FocusCase>& info) { return std::string(info.param.name); });

// Whatever the player does, the focus is never sent to "QUITTER", and never to a control
// that the keyboard cannot reach.
TEST(FocusAfterAction, NeverSendsItToQuitterNorOutOfReach) {
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        Sheet s;
        session::RandomClicks(s, seed, 120, [&](std::string_view acted) {
            const auto focus = FocusAfter(s.Model(), s.Id(acted));
            if (!focus) return true;
            EXPECT_NE(s.Model()[*focus].Name(), "Command15") << "seed " << seed << " " << acted;
            EXPECT_TRUE(rules::focus::Reachable(s.Model(), *focus))
                << "seed " << seed << " " << acted;
            return !testing::Test::HasFailure();
        });
    }
}

struct RebuildCase {
    const char* name;
    std::vector<std::string> state;  // clicks that give the records put back by undo or redo
    const char* focused;             // the control that had the focus; empty: none had it
    const char* focus;               // where the focus goes; empty: it stays
};

void PrintTo(const RebuildCase& c, std::ostream* os) { *os << c.name; }

class FocusAfterRebuild : public testing::TestWithParam<RebuildCase> {};

// When undo or redo puts the records back under the focus, a control still in reach keeps it;
// one put out of reach hands it to its frame, the selected race or the frame where the play
// goes on, so that the next key never falls on "QUITTER", the next control in Qt's chain.
TEST_P(FocusAfterRebuild, StaysInThePlay) {
    Sheet s;
    for (const std::string& click : GetParam().state) ASSERT_TRUE(s.Click(click)) << click;
    const std::string focused = GetParam().focused;
    const auto id = focused.empty() ? std::nullopt : std::optional(s.Id(focused));
    EXPECT_EQ(NameOf(s.Model(), rules::focus::FocusAfterRebuild(s.Model(), id)),
              GetParam().focus);
}

INSTANTIATE_TEST_SUITE_P(
    Sheet, FocusAfterRebuild,
    testing::Values(
        RebuildCase{"ConfirmationUndoneFromAPlusGoesToTheRace", {}, "Command5", "Option2"},
        RebuildCase{"NothingFocusedGoesToTheRace", {}, "", "Option2"},
        RebuildCase{"PlusStillInReachKeepsIt", {"Command1"}, "Command5", ""},
        RebuildCase{"PanelUndoneFromValiderGoesToTheAttributes", {"Command1"}, "Command23",
                    "Frame2"},
        RebuildCase{"PanelRedoneFromAPlusGoesToThePanel", {"Command1", "Command13"},
                    "Command5", "Frame6"},
        RebuildCase{"MagicBoxUnticked", {"Command1", "Check1"}, "Check2", ""},
        RebuildCase{"RaceNoLongerSelectedGoesToTheSelectedOne", {}, "Option6", "Option2"},
        RebuildCase{"RaceStillSelectedKeepsIt", {"Option6"}, "Option6", ""}),
    [](const testing::TestParamInfo<RebuildCase>& info) { return info.param.name; });

// The sheet opens with the focus on the race that is selected, the dialog on its one live
// option; both through the same rule, which reads the options' values.
TEST(FocusAtOpening, IsOnTheSelectedOption) {
    Sheet s;
    EXPECT_EQ(NameOf(s.Model(), rules::focus::FocusAtOpening(s.Model())), "Option2");
    session::RecordingHost host;
    rules::shell::Program program{host};
    program.Start();
    const model::FormModel& dialog = *program.Window(model::WindowId::Form1);
    EXPECT_EQ(NameOf(dialog, rules::focus::FocusAtOpening(dialog)), "Option3");
    EXPECT_EQ(NameOf(dialog, rules::focus::DefaultButton(dialog)), "Command1");
    EXPECT_EQ(rules::focus::DefaultButton(s.Model()), std::nullopt);
}

}  // namespace
