// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/ActionSaid.h"
#include "session/Sheet.h"

namespace {

using session::Sheet;

// Checks the French sentences told to the player after a click, and those that undo, redo and a
// new hero use. Each case replays its `before` clicks on a fresh sheet, takes a snapshot, makes
// one more click and compares the sentence built from the snapshot and the changed model. The
// second test takes no snapshot: it asks one sheet, left as it stands, about several controls in
// turn.
struct SaidCase {
    const char* name;
    std::vector<std::string> before;  // clicks that bring the sheet to the case
    const char* acted;
    const char* said;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SaidCase; failures then show the case's name.
void PrintTo(const SaidCase& c, std::ostream* os) { *os << c.name; }

class SaidAfterClick : public testing::TestWithParam<SaidCase> {};

// What a click is told by: the value that changed and the balance, the box and the points
// left, the attack bought or given back, the race confirmed; nothing where the control that
// takes the focus says it by itself.
TEST_P(SaidAfterClick, TellsWhatChangedOnce) {
    Sheet s;
    // A refused click ends the case here, since the sentence would otherwise be judged on a sheet
    // in another state.
    for (const std::string& click : GetParam().before) ASSERT_TRUE(s.Click(click)) << click;
    // Taken after the preparation and before the acted click: reopening the panel moves the
    // balance from 64 back to 79, and the sentence must still tell the 15 given back.
    const rules::BeforeAction before = rules::Before(s.Model());
    ASSERT_TRUE(s.Click(GetParam().acted)) << GetParam().acted;
    EXPECT_EQ(rules::SaidAfterClick(s.Model(), before, s.Id(GetParam().acted)), GetParam().said);
}

const std::vector<std::string> kElfe{"Option6", "Command1"};
// Three steps at 2 demi-points take Force from 1 to 4 and the balance from 79 to 73, so the next
// press reaches the maximum, 5, at 71.
const std::vector<std::string> kElfeForceAt4{"Option6", "Command1", "Command5", "Command5",
                                             "Command5"};
// An Elfe's attack of 1D8+3, at 15 demi-points, ready to be bought.
const std::vector<std::string> kAttackReady{"Option6",   "Command1",  "Command13",
                                            "Command19", "Command19", "Command21",
                                            "Command21", "Command21"};
// Takes `a` by value, so the shared click lists stay unchanged when a case extends them.
std::vector<std::string> Then(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The last argument turns each case's name into part of the test's name, so names must be unique
// and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Sheet, SaidAfterClick,
    testing::Values(
        SaidCase{"ARaceChosenSaysItselfByItsFocus", {}, "Option6", ""},
        SaidCase{"TheConfirmation", {"Option6"}, "Command1",
                 "Elfe validée : 79 demi-points à dépenser"},
        SaidCase{"TheTrollsRefusalHasItsOwnBox", {"Option4"}, "Command1", ""},
        SaidCase{"AStep", kElfe, "Command5", "Force : 2, 77 demi-points restants"},
        SaidCase{"TheStepToTheMaximum", kElfeForceAt4, "Command5",
                 "Force : 5, maximum de la race atteint, 71 demi-points restants"},
        SaidCase{"TheStepBackToTheMinimum", Then(kElfe, {"Command5"}), "Command4",
                 "Force : 1, minimum de la race atteint, 79 demi-points restants"},
        SaidCase{"ABoxTicked", kElfe, "Check1",
                 "Blanc niveau 1 coché, 4 points de magie, 78 demi-points restants"},
        SaidCase{"ABoxUnticked", Then(kElfe, {"Check1"}), "Check1",
                 "Blanc niveau 1 décoché, 5 points de magie, 79 demi-points restants"},
        SaidCase{"ThePanelOpened", kElfe, "Command13",
                 "Vous êtes sur le point d'attribuer 1D4 à l'attaque de votre elfe."},
        SaidCase{"ADiceButton", Then(kElfe, {"Command13"}), "Command19",
                 "Attaque : 1D6+0, coût 7 demi-points"},
        SaidCase{"TheAttackBought", kAttackReady, "Command23",
                 "Attaque 1D8+3 achetée pour 15 demi-points, 64 demi-points restants"},
        SaidCase{"ThePanelReopenedGivesTheAttackBack", Then(kAttackReady, {"Command23"}),
                 "Command13",
                 "L'attaque 1D8+3 est rendue : 15 demi-points. Vous êtes sur le point "
                 "d'attribuer 1D4 à l'attaque de votre elfe."},
        SaidCase{"AnnulerAfterReopening", Then(kAttackReady, {"Command23", "Command13"}),
                 "Command27", "Aucune attaque, 79 demi-points restants"}),
    [](const testing::TestParamInfo<SaidCase>& info) { return std::string(info.param.name); });

// Undo and redo say what now stands of what the action changed; a new or loaded hero, its
// race and balance.
TEST(StateOf, SaysWhatTheActionChangedAsItNowStands) {
    Sheet s;
    EXPECT_EQ(rules::HeroInBrief(s.Model()),
              "Homme/Femme, race à valider, 80 demi-points restants");
    // The balance goes from 80 to 79 with the race, to 64 with the attack and to 63 with the box,
    // so each sentence below ends on 63 whichever control it is asked about.
    for (const std::string& click : Then(kAttackReady, {"Command23", "Check1"})) {
        ASSERT_TRUE(s.Click(click)) << click;
    }
    // Command5 was not pressed here: the control only selects which value is told, and Force still
    // stands at its minimum.
    EXPECT_EQ(rules::StateOf(s.Model(), s.Id("Command5")),
              "Force : 1, minimum de la race atteint, 63 demi-points restants");
    EXPECT_EQ(rules::StateOf(s.Model(), s.Id("Check1")),
              "Blanc niveau 1 coché, 4 points de magie, 63 demi-points restants");
    EXPECT_EQ(rules::StateOf(s.Model(), s.Id("Command23")),
              "Attaque : 1D8+3, 63 demi-points restants");
    EXPECT_EQ(rules::StateOf(s.Model(), s.Id("Option6")),
              "Elfe validée, 63 demi-points restants");
}

}  // namespace
