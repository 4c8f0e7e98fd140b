// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "forms/SheetControls.h"
#include "rules/focus/ArrowKeys.h"
#include "session/Sheet.h"

namespace {

namespace controls = forms::form2::controls;
using forms::Race;

using rules::focus::Arrow;
using rules::focus::OptionToward;
using session::Sheet;

// Arrow keys in the race group are checked as a table of moves: a starting option, an arrow and
// the option expected, or none at an edge. OptionToward answers from the model and the option
// passed to it, so no click is needed to reach a case. The table draws Magicien, Homme, Barbare,
// Troll on the left and Nain, Elfe, Voleur, Fee on the right. A last test confirms the race and
// expects no move at all.
struct ArrowCase {
    model::ControlId from;
    Arrow arrow;
    std::optional<model::ControlId> to;  // none: no option that way
};

// GoogleTest finds this overload by its name and the type's namespace and uses it to print a
// failing case; the suite below builds its test names with it too.
void PrintTo(const ArrowCase& c, std::ostream* os) {
    // Indexed by the enumerator's number, so the order must stay that of Arrow.
    static constexpr const char* kArrows[] = {"Left", "Right", "Up", "Down"};
    *os << controls::NameOf(c.from) << "_" << kArrows[static_cast<int>(c.arrow)];
}

class RaceArrows : public testing::TestWithParam<ArrowCase> {};

// The race group is two columns of four: left and right go to the race beside, up and down
// stay within the column and stop at its ends.
TEST_P(RaceArrows, MoveAsTheGroupIsDrawn) {
    Sheet s;
    EXPECT_EQ(OptionToward(s.Model(), GetParam().from, GetParam().arrow), GetParam().to);
}

INSTANTIATE_TEST_SUITE_P(
    Races, RaceArrows,
    testing::Values(
        ArrowCase{controls::RaceOption(Race::Magicien), Arrow::Right,
                  controls::RaceOption(Race::Nain)},
        ArrowCase{controls::RaceOption(Race::Nain), Arrow::Left,
                  controls::RaceOption(Race::Magicien)},
        ArrowCase{controls::RaceOption(Race::Barbare), Arrow::Right,
                  controls::RaceOption(Race::Voleur)},
        ArrowCase{controls::RaceOption(Race::Fee), Arrow::Left, controls::RaceOption(Race::Troll)},
        ArrowCase{controls::RaceOption(Race::Magicien), Arrow::Left, std::nullopt},
        ArrowCase{controls::RaceOption(Race::Elfe), Arrow::Right, std::nullopt},
        ArrowCase{controls::RaceOption(Race::Homme), Arrow::Down,
                  controls::RaceOption(Race::Barbare)},
        ArrowCase{controls::RaceOption(Race::Homme), Arrow::Up,
                  controls::RaceOption(Race::Magicien)},
        ArrowCase{controls::RaceOption(Race::Voleur), Arrow::Down, controls::RaceOption(Race::Fee)},
        ArrowCase{controls::RaceOption(Race::Magicien), Arrow::Up, std::nullopt},
        ArrowCase{controls::RaceOption(Race::Troll), Arrow::Down, std::nullopt},
        ArrowCase{controls::RaceOption(Race::Fee), Arrow::Down, std::nullopt}),
    [](const testing::TestParamInfo<ArrowCase>& info) {
        // Start and arrow together name the case, so a pair may appear once in the table.
        std::ostringstream name;
        PrintTo(info.param, &name);
        return name.str();
    });

// Once the race is confirmed its frame is off, and no arrow moves the selection.
TEST(RaceArrowsAfterConfirmation, GoNowhere) {
    Sheet s;
    // No race is clicked first, so this confirms the one selected at opening.
    s.Click(controls::kConfirmRace);
    // Right is the telling direction: from Magicien it led to Nain before the confirmation, while
    // Left and Up had no option even then.
    for (Arrow arrow : {Arrow::Left, Arrow::Right, Arrow::Up, Arrow::Down}) {
        EXPECT_EQ(OptionToward(s.Model(), controls::RaceOption(Race::Magicien), arrow),
                  std::nullopt);
    }
}

}  // namespace
