#include <gtest/gtest.h>

#include <string>

#include "rules/attributes/AttributeRow.h"
#include "rules/attributes/ButtonHints.h"
#include "session/RandomClicker.h"
#include "session/Sheet.h"

namespace {

using rules::attributes::ButtonHint;
using rules::attributes::kAttributeRows;
using session::Sheet;

std::string FirstLine(const std::string& hint) { return hint.substr(0, hint.find('\n')); }

std::string Reason(const std::string& hint) {
    const auto at = hint.find('\n');
    return at == std::string::npos ? std::string() : hint.substr(at + 1);
}

struct Offer {
    const char* plus;
    const char* minus;
    const char* plusOffer;
    const char* minusOffer;
};

class EveryRowsOffer : public testing::TestWithParam<Offer> {};

// Each row's buttons say its own step and price, with the singular for one demi-point; the
// minus of a fresh sheet says that it stands at the race's minimum.
TEST_P(EveryRowsOffer, SaysTheStepAndItsPrice) {
    Sheet s;
    s.ConfirmRace("Option2");
    const std::string plus = ButtonHint(s.Model(), s.Id(GetParam().plus));
    const std::string minus = ButtonHint(s.Model(), s.Id(GetParam().minus));
    EXPECT_EQ(plus, GetParam().plusOffer);
    EXPECT_EQ(minus, std::string(GetParam().minusOffer) + "\nMinimum de la race atteint");
    ASSERT_TRUE(s.Click(GetParam().plus));
    EXPECT_EQ(ButtonHint(s.Model(), s.Id(GetParam().minus)), GetParam().minusOffer)
        << "an enabled minus gives no reason";
}

INSTANTIATE_TEST_SUITE_P(
    Rows, EveryRowsOffer,
    testing::Values(
        Offer{"Command3", "Command2", "+1 Point De Vie pour 4 demi-points",
              "-1 Point De Vie, 4 demi-points rendus"},
        Offer{"Command5", "Command4", "+1 Force pour 2 demi-points",
              "-1 Force, 2 demi-points rendus"},
        Offer{"Command7", "Command6", "+1 Endurance pour 1 demi-point",
              "-1 Endurance, 1 demi-point rendu"},
        Offer{"Command9", "Command8", "+2 Initiative pour 1 demi-point",
              "-2 Initiative, 1 demi-point rendu"},
        Offer{"Command25", "Command12", "+1 Vitesse pour 2 demi-points",
              "-1 Vitesse, 2 demi-points rendus"},
        Offer{"Command11", "Command10", "+2 Chance pour 1 demi-point",
              "-2 Chance, 1 demi-point rendu"}),
    [](const testing::TestParamInfo<Offer>& info) { return std::string(info.param.plus); });

// Spending an Homme's 80 down to 1 and then 0: the dear buttons say what is left, in the
// singular for 1 and for 0, and a row at its maximum says so whatever the balance.
TEST(ButtonHintReasons, SayWhatIsLeftAndWhereTheMaximumStands) {
    Sheet s;
    s.ConfirmRace("Option2");
    s.ClickTimes("Command11", 21);  // Chance 0 to 42: 59 left
    s.ClickTimes("Command9", 23);   // Initiative 0 to 46: 36 left
    s.ClickTimes("Command7", 7);    // Endurance 1 to 8: 29 left
    s.ClickTimes("Command3", 6);    // Point De Vie 1 to 7: 5 left
    s.ClickTimes("Command5", 2);    // Force 1 to 3: 1 left
    ASSERT_EQ(s.Caption("Label12"), "1");
    const auto hint = [&](const char* name) { return ButtonHint(s.Model(), s.Id(name)); };

    EXPECT_EQ(hint("Command5"), "+1 Force pour 2 demi-points\nIl vous reste 1 demi-point");
    EXPECT_EQ(hint("Command25"), "+1 Vitesse pour 2 demi-points\nIl vous reste 1 demi-point");
    EXPECT_EQ(hint("Command3"),
              "+1 Point De Vie pour 4 demi-points\nMaximum de la race atteint");
    EXPECT_EQ(hint("Command11"), "+2 Chance pour 1 demi-point\nMaximum de la race atteint");

    ASSERT_TRUE(s.Click("Command8"));  // Initiative 44: 2 left
    ASSERT_TRUE(s.Click("Command8"));  // Initiative 42: 3 left
    ASSERT_TRUE(s.Click("Command5"));  // Force 4: 1 left
    ASSERT_TRUE(s.Click("Command9"));  // Initiative 44: 0 left
    ASSERT_EQ(s.Caption("Label12"), "0");
    EXPECT_EQ(hint("Command9"), "+2 Initiative pour 1 demi-point\nIl vous reste 0 demi-point");
    EXPECT_EQ(hint("Command5"), "+1 Force pour 2 demi-points\nIl vous reste 0 demi-point");
}

// The Fee's locked rows give the maximum as their reason, since their minimum is their maximum.
TEST(ButtonHintReasons, TheFeesLockedRowsStandAtTheirMaximum) {
    Sheet s;
    s.ConfirmRace("Option8");
    for (const char* plus : {"Command3", "Command5", "Command9", "Command25"}) {
        ASSERT_FALSE(s.Enabled(plus));
        EXPECT_EQ(Reason(ButtonHint(s.Model(), s.Id(plus))), "Maximum de la race atteint")
            << plus;
    }
}

// Over random sessions, a button that is on gives no reason, one that is off gives one, and
// every reason given is true of the records.
TEST(ButtonHintReasons, AreTrueOfTheRecordsThroughRandomSessions) {
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        Sheet s;
        session::RandomClicks(s, seed, 300, [&](std::string_view clicked) {
            const model::FormModel& m = s.Model();
            const double balance = m.CaptionValue(s.Id("Label12"));
            for (const auto& row : kAttributeRows) {
                for (const model::ControlId button : {row.plus, row.minus}) {
                    const std::string hint = ButtonHint(m, button);
                    const std::string reason = Reason(hint);
                    const std::string where =
                        std::string(m[button].Name()) + " after " + std::string(clicked) +
                        ", seed " + std::to_string(seed);
                    EXPECT_FALSE(FirstLine(hint).empty()) << where;
                    if (m.Enabled(button)) {
                        EXPECT_EQ(reason, "") << where;
                        continue;
                    }
                    if (reason == "Maximum de la race atteint") {
                        EXPECT_EQ(m.Caption(row.value), m.Caption(row.maximum)) << where;
                    } else if (reason == "Minimum de la race atteint") {
                        EXPECT_EQ(m.Caption(row.value), m.Caption(row.minimum)) << where;
                    } else if (!reason.empty()) {
                        EXPECT_EQ(button, row.plus) << where;
                        EXPECT_LT(balance, row.price) << where;
                        EXPECT_EQ(reason.rfind("Il vous reste " + m.Caption(s.Id("Label12")) +
                                                   " demi-point", 0),
                                  0u)
                            << where << ": " << reason;
                    }
                }
            }
            return !testing::Test::HasFailure();
        });
    }
}

// Only the twelve buttons of the six rows have a hint.
TEST(ButtonHintReasons, OtherControlsHaveNone) {
    Sheet s;
    for (const char* name : {"Command13", "Command1", "Label14", "Check1", "Command23"}) {
        EXPECT_EQ(ButtonHint(s.Model(), s.Id(name)), "") << name;
    }
}

}  // namespace
