// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/SheetControls.h"
#include "rules/attack/DiceHints.h"
#include "session/Sheet.h"

namespace {

namespace controls = forms::form2::controls;
using forms::Race;

using rules::attack::DiceButtonHint;
using session::Sheet;

// Checks the French hint text of the attack panel's dice buttons and the status line that sums up
// the dice. A case lists the presses that bring the dice to a state, the button to ask about and
// the text expected there. The test confirms an Homme, opens the panel, plays the presses and then
// asks for the hint from the sheet's model, so the order of the presses decides which limit the
// hint meets. The last test follows the status line through two presses instead of a table.
struct DiceHintCase {
    const char* name;
    std::vector<model::ControlId> presses;  // on the panel, opened fresh at 1D4+0
    model::ControlId button;
    const char* hint;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// DiceHintCase. Without it a failing case would be printed as raw bytes rather than by its name.
void PrintTo(const DiceHintCase& c, std::ostream* os) { *os << c.name; }

class DiceButtonHints : public testing::TestWithParam<DiceHintCase> {};

// Each dice button says its step and what a press makes of the dice; while it is off, the
// limit that stops it, with the number it stands at.
TEST_P(DiceButtonHints, SayTheStepAndWhatStopsIt) {
    Sheet s;
    // The race comes first and the panel second: a fresh panel stands at 1D4+0, the state from
    // which the presses of the table are counted.
    s.ConfirmRace(controls::RaceOption(Race::Homme));
    ASSERT_TRUE(s.Click(controls::kAttack));
    for (model::ControlId press : GetParam().presses) {
        // A button that is off refuses the click and returns false. Stopping here keeps a wrongly
        // built press list from being reported as a wrong hint, since the dice would not be those
        // the case describes.
        ASSERT_TRUE(s.Click(press)) << controls::NameOf(press);
    }
    EXPECT_EQ(DiceButtonHint(s.Model(), GetParam().button), GetParam().hint);
}

// Three presses take the count from 1 to 4, the highest the panel allows.
const std::vector<model::ControlId> kFourDice{controls::kCountUp, controls::kCountUp,
                                              controls::kCountUp};
// Faces follow a list and not a fixed step: five presses go 4, 6, 8, 10, 12, 20.
const std::vector<model::ControlId> kTwentyFaces{controls::kFacesUp, controls::kFacesUp,
                                                 controls::kFacesUp, controls::kFacesUp,
                                                 controls::kFacesUp};
// Parentheses choose the constructor that takes a count and a value, giving five copies of one
// press. Braces could be read as a list of two ids.
const std::vector<model::ControlId> kBonusUp5(5, controls::kBonusUp);
// A malus of 5 on 2D4 still costs something; on one die the guard stops sooner.
const std::vector<model::ControlId> kBonusDown5{controls::kCountUp,   controls::kBonusDown,
                                                controls::kBonusDown, controls::kBonusDown,
                                                controls::kBonusDown, controls::kBonusDown};

// The names become part of the test names, so they must be unique and hold only letters and
// digits. Two limits depend on the price as well as on the dice. At 1D4-2 the price is down to 2,
// so the bonus stops there, well before -5. In the case held by the malus the presses give 2D6-4,
// and taking a die away would leave 1D6-4, which would cost nothing, so the count cannot go down
// although it stands at 2.
INSTANTIATE_TEST_SUITE_P(
    Panel, DiceButtonHints,
    testing::Values(
        DiceHintCase{"CountUp", {}, controls::kCountUp, "+1 dé\nDe 1 à 2 dés"},
        DiceHintCase{
            "CountDownOffAtOne", {}, controls::kCountDown, "-1 dé\nNombre de dés au minimum : 1"},
        DiceHintCase{
            "CountDownFromTwo", {controls::kCountUp}, controls::kCountDown, "-1 dé\nDe 2 à 1 dé"},
        DiceHintCase{"CountUpOffAtFour", kFourDice, controls::kCountUp,
                     "+1 dé\nNombre de dés au maximum : 4"},
        DiceHintCase{"FacesUp",
                     {},
                     controls::kFacesUp,
                     "Plus de faces : 4, 6, 8, 10, 12, 20\nDe 4 à 6 faces"},
        DiceHintCase{
            "FacesUpFromTwelve",
            {controls::kFacesUp, controls::kFacesUp, controls::kFacesUp, controls::kFacesUp},
            controls::kFacesUp,
            "Plus de faces : 4, 6, 8, 10, 12, 20\nDe 12 à 20 faces"},
        DiceHintCase{"FacesUpOffAtTwenty", kTwentyFaces, controls::kFacesUp,
                     "Plus de faces : 4, 6, 8, 10, 12, 20\nFaces au maximum : 20"},
        DiceHintCase{"FacesDownOffAtFour",
                     {},
                     controls::kFacesDown,
                     "Moins de faces : 20, 12, 10, 8, 6, 4\nFaces au minimum : 4"},
        DiceHintCase{"BonusUp", {}, controls::kBonusUp, "+1 au bonus\nBonus : de +0 à +1"},
        DiceHintCase{
            "BonusDownBelowZero", {}, controls::kBonusDown, "-1 au bonus\nBonus : de +0 à -1"},
        DiceHintCase{"BonusUpFromAMalus",
                     {controls::kBonusDown, controls::kBonusDown},
                     controls::kBonusUp,
                     "+1 au bonus\nBonus : de -2 à -1"},
        DiceHintCase{"BonusUpOffAtFive", kBonusUp5, controls::kBonusUp,
                     "+1 au bonus\nBonus au maximum : +5"},
        DiceHintCase{"BonusDownOffAtMinusFive", kBonusDown5, controls::kBonusDown,
                     "-1 au bonus\nBonus au minimum : -5"},
        DiceHintCase{"BonusDownOffAtTheCheapestPrice",
                     {controls::kBonusDown, controls::kBonusDown},
                     controls::kBonusDown,
                     "-1 au bonus\nCoût au plus bas : 2 demi-points"},
        DiceHintCase{"CountDownHeldByTheMalus",
                     {controls::kCountUp, controls::kFacesUp, controls::kBonusDown,
                      controls::kBonusDown, controls::kBonusDown, controls::kBonusDown},
                     controls::kCountDown,
                     "-1 dé\nAvec un dé de moins, l'attaque ne coûterait rien"},
        DiceHintCase{"NotADiceButton", {}, controls::kConfirmAttack, ""}),
    [](const testing::TestParamInfo<DiceHintCase>& info) { return std::string(info.param.name); });

// What a press changes is said as the dice and their price as they are after it.
TEST(DiceStatus, SaysTheDiceAndTheirPrice) {
    Sheet s;
    s.ConfirmRace(controls::RaceOption(Race::Homme));
    ASSERT_TRUE(s.Click(controls::kAttack));
    EXPECT_EQ(rules::attack::DiceStatus(s.Model()), "Attaque : 1D4+0, coût 5 demi-points");
    ASSERT_TRUE(s.Click(controls::kCountUp));
    // With the extra die this makes 2D4-1 at 9. The status writes the malus with its own sign,
    // while the zero bonus above is still written as +0.
    ASSERT_TRUE(s.Click(controls::kBonusDown));
    EXPECT_EQ(rules::attack::DiceStatus(s.Model()), "Attaque : 2D4-1, coût 9 demi-points");
}

}  // namespace
