// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "rules/focus/ArrowKeys.h"
#include "session/Sheet.h"

namespace {

using rules::focus::Arrow;
using rules::focus::OptionToward;
using session::Sheet;

struct ArrowCase {
    const char* from;
    Arrow arrow;
    const char* to;  // empty: no option that way
};

void PrintTo(const ArrowCase& c, std::ostream* os) {
    static constexpr const char* kArrows[] = {"Left", "Right", "Up", "Down"};
    *os << c.from << "_" << kArrows[static_cast<int>(c.arrow)];
}

class RaceArrows : public testing::TestWithParam<ArrowCase> {};

// The race group is two columns of four: left and right go to the race beside, up and down
// stay within the column and stop at its ends.
TEST_P(RaceArrows, MoveAsTheGroupIsDrawn) {
    Sheet s;
    const auto to = OptionToward(s.Model(), s.Id(GetParam().from), GetParam().arrow);
    EXPECT_EQ(to ? std::string(s.Model()[*to].Name()) : std::string(), GetParam().to);
}

INSTANTIATE_TEST_SUITE_P(
    Races, RaceArrows,
    testing::Values(ArrowCase{"Option1", Arrow::Right, "Option5"},
                    ArrowCase{"Option5", Arrow::Left, "Option1"},
                    ArrowCase{"Option3", Arrow::Right, "Option7"},
                    ArrowCase{"Option8", Arrow::Left, "Option4"},
                    ArrowCase{"Option1", Arrow::Left, ""},
                    ArrowCase{"Option6", Arrow::Right, ""},
                    ArrowCase{"Option2", Arrow::Down, "Option3"},
                    ArrowCase{"Option2", Arrow::Up, "Option1"},
                    ArrowCase{"Option7", Arrow::Down, "Option8"},
                    ArrowCase{"Option1", Arrow::Up, ""},
                    ArrowCase{"Option4", Arrow::Down, ""},
                    ArrowCase{"Option8", Arrow::Down, ""}),
    [](const testing::TestParamInfo<ArrowCase>& info) {
        std::ostringstream name;
        PrintTo(info.param, &name);
        return name.str();
    });

// Once the race is confirmed its frame is off, and no arrow moves the selection.
TEST(RaceArrowsAfterConfirmation, GoNowhere) {
    Sheet s;
    s.Click("Command1");
    for (Arrow arrow : {Arrow::Left, Arrow::Right, Arrow::Up, Arrow::Down}) {
        EXPECT_EQ(OptionToward(s.Model(), s.Id("Option1"), arrow), std::nullopt);
    }
}

}  // namespace
