// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/SheetControls.h"
#include "rules/ActionSaid.h"
#include "rules/magic/MagicGrid.h"
#include "session/Sheet.h"

namespace {

namespace controls = forms::form2::controls;
using forms::Attribute;
using forms::Race;
using rules::magic::Box;
using rules::magic::MagicColour;

using session::Sheet;

// Checks the French sentences announced after a click on the sheet, and those that describe how a
// control now stands. A table case starts from a fresh sheet, replays its setup clicks, takes a
// snapshot with Before, makes one more click and compares the sentence built from the snapshot and
// the changed model. The later test needs no snapshot: it makes one long purchase and asks about
// several controls of the same sheet. Shared click lists, which begin by choosing and confirming
// an Elfe, feed both.
struct SaidCase {
    // Also becomes the end of the test's name, so it must be unique in the table and hold only
    // letters, digits or underscores.
    const char* name;
    std::vector<model::ControlId> before;  // clicks that bring the sheet to the case
    model::ControlId acted;
    // An empty text means that the click must announce nothing.
    const char* said;
};

// GoogleTest finds this overload through the namespace of its argument, so it has to stay beside
// SaidCase; a failure then shows the case's name instead of its raw bytes.
void PrintTo(const SaidCase& c, std::ostream* os) { *os << c.name; }

class SaidAfterClick : public testing::TestWithParam<SaidCase> {};

// What a click is told by: the value that changed and the balance, the box and the points
// left, the attack bought or given back, the race confirmed; nothing where the control that
// takes the focus says it by itself.
TEST_P(SaidAfterClick, TellsWhatChangedOnce) {
    Sheet s;
    for (model::ControlId click : GetParam().before) {
        ASSERT_TRUE(s.Click(click)) << controls::NameOf(click);
    }
    // Taken between the setup and the click under test: any later and there would be no change to
    // tell, any earlier and the setup's own changes would count too.
    const rules::BeforeAction before = rules::Before(s.Model());
    ASSERT_TRUE(s.Click(GetParam().acted)) << controls::NameOf(GetParam().acted);
    EXPECT_EQ(rules::SaidAfterClick(s.Model(), before, GetParam().acted), GetParam().said);
}

const std::vector<model::ControlId> kElfe{controls::RaceOption(Race::Elfe), controls::kConfirmRace};
// Force starts at 1 and a step costs 2 demi-points, so three steps leave it at 4 with 79 - 6 = 73,
// one step short of the Elfe's maximum of 5.
const std::vector<model::ControlId> kElfeForceAt4{
    controls::RaceOption(Race::Elfe), controls::kConfirmRace,
    controls::ControlsOf(Attribute::Force).plus, controls::ControlsOf(Attribute::Force).plus,
    controls::ControlsOf(Attribute::Force).plus};
// An Elfe's attack of 1D8+3, at 15 demi-points, ready to be bought.
const std::vector<model::ControlId> kAttackReady{controls::RaceOption(Race::Elfe),
                                                 controls::kConfirmRace,
                                                 controls::kAttack,
                                                 controls::kFacesUp,
                                                 controls::kFacesUp,
                                                 controls::kBonusUp,
                                                 controls::kBonusUp,
                                                 controls::kBonusUp};
// The first list is taken by value, so the shared constants stay unchanged when a case extends
// them.
std::vector<model::ControlId> Then(std::vector<model::ControlId> a,
                                   const std::vector<model::ControlId>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The balances start from the 79 demi-points of a confirmed Elfe. 1D8+3 costs 9 for the die and 3
// x 2 for the bonus, 15 in all, which leaves 64; reopening the panel gives the 15 back, so
// cancelling after that ends at 79 again.
INSTANTIATE_TEST_SUITE_P(
    Sheet, SaidAfterClick,
    testing::Values(
        SaidCase{"ARaceChosenSaysItselfByItsFocus", {}, controls::RaceOption(Race::Elfe), ""},
        SaidCase{"TheConfirmation",
                 {controls::RaceOption(Race::Elfe)},
                 controls::kConfirmRace,
                 "Elfe validée : 79 demi-points à dépenser"},
        SaidCase{"TheTrollsRefusalHasItsOwnBox",
                 {controls::RaceOption(Race::Troll)},
                 controls::kConfirmRace,
                 ""},
        SaidCase{"AStep", kElfe, controls::ControlsOf(Attribute::Force).plus,
                 "Force : 2, 77 demi-points restants"},
        SaidCase{"TheStepToTheMaximum", kElfeForceAt4, controls::ControlsOf(Attribute::Force).plus,
                 "Force : 5, maximum de la race atteint, 71 demi-points restants"},
        SaidCase{"TheStepBackToTheMinimum",
                 Then(kElfe, {controls::ControlsOf(Attribute::Force).plus}),
                 controls::ControlsOf(Attribute::Force).minus,
                 "Force : 1, minimum de la race atteint, 79 demi-points restants"},
        SaidCase{"ABoxTicked", kElfe, Box(MagicColour::Blanc, 1),
                 "Blanc niveau 1 coché, 4 points de magie, 78 demi-points restants"},
        SaidCase{"ABoxUnticked", Then(kElfe, {Box(MagicColour::Blanc, 1)}),
                 Box(MagicColour::Blanc, 1),
                 "Blanc niveau 1 décoché, 5 points de magie, 79 demi-points restants"},
        SaidCase{"ThePanelOpened", kElfe, controls::kAttack,
                 "Vous êtes sur le point d'attribuer 1D4 à l'attaque de votre elfe."},
        SaidCase{"ADiceButton", Then(kElfe, {controls::kAttack}), controls::kFacesUp,
                 "Attaque : 1D6+0, coût 7 demi-points"},
        SaidCase{"TheAttackBought", kAttackReady, controls::kConfirmAttack,
                 "Attaque 1D8+3 achetée pour 15 demi-points, 64 demi-points restants"},
        SaidCase{"ThePanelReopenedGivesTheAttackBack",
                 Then(kAttackReady, {controls::kConfirmAttack}), controls::kAttack,
                 "L'attaque 1D8+3 est rendue : 15 demi-points. Vous êtes sur le point "
                 "d'attribuer 1D4 à l'attaque de votre elfe."},
        SaidCase{"AnnulerAfterReopening",
                 Then(kAttackReady, {controls::kConfirmAttack, controls::kAttack}),
                 controls::kCancelAttack, "Aucune attaque, 79 demi-points restants"}),
    [](const testing::TestParamInfo<SaidCase>& info) { return std::string(info.param.name); });

// Undo and redo say what now stands of what the action changed; a new or loaded hero, its
// race and balance.
TEST(StateOf, SaysWhatTheActionChangedAsItNowStands) {
    Sheet s;
    EXPECT_EQ(rules::HeroInBrief(s.Model()),
              "Homme/Femme, race à valider, 80 demi-points restants");
    // Leaves 79 - 15 for the attack - 1 for the box = 63, the balance that the sentences below
    // share.
    for (model::ControlId click :
         Then(kAttackReady, {controls::kConfirmAttack, Box(MagicColour::Blanc, 1)})) {
        ASSERT_TRUE(s.Click(click)) << controls::NameOf(click);
    }
    // Force was never stepped here: the button only tells which attribute to describe, so a plus
    // button can report the minimum.
    EXPECT_EQ(rules::StateOf(s.Model(), controls::ControlsOf(Attribute::Force).plus),
              "Force : 1, minimum de la race atteint, 63 demi-points restants");
    EXPECT_EQ(rules::StateOf(s.Model(), Box(MagicColour::Blanc, 1)),
              "Blanc niveau 1 coché, 4 points de magie, 63 demi-points restants");
    // Names the attack now held, without the purchase wording that SaidAfterClick gives for the
    // same button.
    EXPECT_EQ(rules::StateOf(s.Model(), controls::kConfirmAttack),
              "Attaque : 1D8+3, 63 demi-points restants");
    EXPECT_EQ(rules::StateOf(s.Model(), controls::RaceOption(Race::Elfe)),
              "Elfe validée, 63 demi-points restants");
}

}  // namespace
