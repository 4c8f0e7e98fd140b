// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "forms/SheetControls.h"
#include "forms/StartupControls.h"
#include "rules/focus/FocusRule.h"
#include "rules/magic/MagicGrid.h"
#include "rules/shell/Program.h"
#include "session/RandomClicker.h"
#include "session/Sheet.h"

namespace {

namespace controls = forms::form2::controls;
using forms::Attribute;
using forms::Race;
using rules::magic::Box;
using rules::magic::MagicColour;

using rules::focus::FocusAfter;
using session::Sheet;

struct FocusCase {
    const char* name;
    std::vector<model::ControlId> before;   // clicks that bring the sheet to the case
    model::ControlId acted;                 // the click whose focus is asked
    std::optional<model::ControlId> focus;  // where the focus goes; none: it stays
};

void PrintTo(const FocusCase& c, std::ostream* os) { *os << c.name; }

class FocusAfterAction : public testing::TestWithParam<FocusCase> {};

// After each action the focus goes on where the play goes, or to the frame of a control that
// the action put out of reach, and stays on a control that is still live.
TEST_P(FocusAfterAction, GoesWhereThePlayGoesOn) {
    Sheet s;
    for (model::ControlId click : GetParam().before) {
        ASSERT_TRUE(s.Click(click)) << controls::NameOf(click);
    }
    ASSERT_TRUE(s.Click(GetParam().acted)) << controls::NameOf(GetParam().acted);
    EXPECT_EQ(FocusAfter(s.Model(), GetParam().acted), GetParam().focus);
}

const std::vector<model::ControlId> kPanelReady{controls::kConfirmRace, controls::kAttack,
                                                controls::kCountUp, controls::kFacesUp};

INSTANTIATE_TEST_SUITE_P(
    Sheet, FocusAfterAction,
    testing::Values(
        FocusCase{
            "RaceConfirmedGoesToTheAttributes", {}, controls::kConfirmRace, controls::kSheetFrame},
        FocusCase{"FeeConfirmedGoesToTheAttributes",
                  {controls::RaceOption(Race::Fee)},
                  controls::kConfirmRace,
                  controls::kSheetFrame},
        FocusCase{"TrollRefusedStaysOnTheConfirmation",
                  {controls::RaceOption(Race::Troll)},
                  controls::kConfirmRace,
                  std::nullopt},
        FocusCase{"RaceSelectedTakesIt",
                  {},
                  controls::RaceOption(Race::Elfe),
                  controls::RaceOption(Race::Elfe)},
        FocusCase{"AttaqueGoesToItsPanel",
                  {controls::kConfirmRace},
                  controls::kAttack,
                  controls::kAttackPanel},
        FocusCase{"ValiderGoesBackToTheAttributes", kPanelReady, controls::kConfirmAttack,
                  controls::kSheetFrame},
        FocusCase{"AnnulerGoesBackToTheAttributes",
                  {controls::kConfirmRace, controls::kAttack},
                  controls::kCancelAttack,
                  controls::kSheetFrame},
        FocusCase{"PlusStillLiveKeepsIt",
                  {controls::kConfirmRace},
                  controls::ControlsOf(Attribute::Force).plus,
                  std::nullopt},
        FocusCase{"PlusAtItsMaximumGivesItToItsFrame",
                  {controls::kConfirmRace, controls::ControlsOf(Attribute::Endurance).plus,
                   controls::ControlsOf(Attribute::Endurance).plus,
                   controls::ControlsOf(Attribute::Endurance).plus,
                   controls::ControlsOf(Attribute::Endurance).plus,
                   controls::ControlsOf(Attribute::Endurance).plus,
                   controls::ControlsOf(Attribute::Endurance).plus},
                  controls::ControlsOf(Attribute::Endurance).plus,
                  controls::kSheetFrame},
        FocusCase{"MinusAtItsMinimumGivesItToItsFrame",
                  {controls::kConfirmRace, controls::ControlsOf(Attribute::Force).plus},
                  controls::ControlsOf(Attribute::Force).minus,
                  controls::kSheetFrame},
        FocusCase{
            "DiceAtTheirLimitGiveItToThePanel",
            {controls::kConfirmRace, controls::kAttack, controls::kCountUp, controls::kCountUp},
            controls::kCountUp,
            controls::kAttackPanel},
        FocusCase{"BoxTickedKeepsIt",
                  {controls::kConfirmRace},
                  Box(MagicColour::Blanc, 1),
                  std::nullopt}),
    [](const testing::TestParamInfo<FocusCase>& info) { return std::string(info.param.name); });

// Whatever the player does, the focus is never sent to "QUITTER", and never to a control
// that the keyboard cannot reach.
TEST(FocusAfterAction, NeverSendsItToQuitterNorOutOfReach) {
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        Sheet s;
        session::RandomClicks(s, seed, 120, [&](std::string_view acted) {
            const auto focus = FocusAfter(s.Model(), s.Id(acted));
            if (!focus) return true;
            EXPECT_NE(*focus, controls::kQuit) << "seed " << seed << " " << acted;
            EXPECT_TRUE(rules::focus::Reachable(s.Model(), *focus))
                << "seed " << seed << " " << acted;
            return !testing::Test::HasFailure();
        });
    }
}

struct RebuildCase {
    const char* name;
    std::vector<model::ControlId> state;  // clicks that give the records put back by undo or redo
    std::optional<model::ControlId> focused;  // the control that had the focus; none: none had it
    std::optional<model::ControlId> focus;    // where the focus goes; none: it stays
};

void PrintTo(const RebuildCase& c, std::ostream* os) { *os << c.name; }

class FocusAfterRebuild : public testing::TestWithParam<RebuildCase> {};

// When undo or redo puts the records back under the focus, a control still in reach keeps it;
// one put out of reach hands it to its frame, the selected race or the frame where the play
// goes on, so that the next key never falls on "QUITTER", the next control in Qt's chain.
TEST_P(FocusAfterRebuild, StaysInThePlay) {
    Sheet s;
    for (model::ControlId click : GetParam().state) {
        ASSERT_TRUE(s.Click(click)) << controls::NameOf(click);
    }
    EXPECT_EQ(rules::focus::FocusAfterRebuild(s.Model(), GetParam().focused), GetParam().focus);
}

INSTANTIATE_TEST_SUITE_P(
    Sheet, FocusAfterRebuild,
    testing::Values(RebuildCase{"ConfirmationUndoneFromAPlusGoesToTheRace",
                                {},
                                controls::ControlsOf(Attribute::Force).plus,
                                controls::RaceOption(Race::Homme)},
                    RebuildCase{"NothingFocusedGoesToTheRace",
                                {},
                                std::nullopt,
                                controls::RaceOption(Race::Homme)},
                    RebuildCase{"PlusStillInReachKeepsIt",
                                {controls::kConfirmRace},
                                controls::ControlsOf(Attribute::Force).plus,
                                std::nullopt},
                    RebuildCase{"PanelUndoneFromValiderGoesToTheAttributes",
                                {controls::kConfirmRace},
                                controls::kConfirmAttack,
                                controls::kSheetFrame},
                    RebuildCase{"PanelRedoneFromAPlusGoesToThePanel",
                                {controls::kConfirmRace, controls::kAttack},
                                controls::ControlsOf(Attribute::Force).plus,
                                controls::kAttackPanel},
                    RebuildCase{"MagicBoxUnticked",
                                {controls::kConfirmRace, Box(MagicColour::Blanc, 1)},
                                Box(MagicColour::Blanc, 2),
                                std::nullopt},
                    RebuildCase{"RaceNoLongerSelectedGoesToTheSelectedOne",
                                {},
                                controls::RaceOption(Race::Elfe),
                                controls::RaceOption(Race::Homme)},
                    RebuildCase{"RaceStillSelectedKeepsIt",
                                {controls::RaceOption(Race::Elfe)},
                                controls::RaceOption(Race::Elfe),
                                std::nullopt}),
    [](const testing::TestParamInfo<RebuildCase>& info) { return info.param.name; });

// The sheet opens with the focus on the race that is selected, the dialog on its one live
// option; both through the same rule, which reads the options' values.
TEST(FocusAtOpening, IsOnTheSelectedOption) {
    Sheet s;
    EXPECT_EQ(rules::focus::FocusAtOpening(s.Model()), controls::RaceOption(Race::Homme));
    session::RecordingHost host;
    rules::shell::Program program{host};
    program.Start();
    const model::FormModel& dialog = *program.Window(model::WindowId::Form1);
    EXPECT_EQ(rules::focus::FocusAtOpening(dialog), forms::form1::controls::kCustomHero);
    EXPECT_EQ(rules::focus::DefaultButton(dialog), forms::form1::controls::kOpenSheet);
    EXPECT_EQ(rules::focus::DefaultButton(s.Model()), std::nullopt);
}

}  // namespace
