// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "forms/SheetControls.h"
#include "rules/attributes/AttributeRow.h"
#include "rules/attributes/ButtonHints.h"
#include "rules/magic/MagicGrid.h"
#include "session/RandomClicker.h"
#include "session/Sheet.h"

namespace {

namespace controls = forms::form2::controls;
using forms::Attribute;
using forms::Race;
using rules::magic::Box;
using rules::magic::MagicColour;

using rules::attributes::ButtonHint;
using rules::attributes::ButtonOffReason;
using rules::attributes::kAttributeRows;
using session::Sheet;

// The two-line hints of the attribute buttons are checked against a sheet driven by clicks. The
// first line offers the step and its price; the second gives the race's limit or the reason why
// the button is off. Fixed cases pin the exact French wording for an Homme and for a Fee, then
// random sessions compare the hints with the captions and the balance. The helpers here split a
// hint at its line break, and a hint without one is all first line.
std::string FirstLine(const std::string& hint) { return hint.substr(0, hint.find('\n')); }

// Returns what follows the first line break, or an empty string when there is none, so a missing
// second line fails a comparison instead of throwing.
std::string Reason(const std::string& hint) {
    const auto at = hint.find('\n');
    return at == std::string::npos ? std::string() : hint.substr(at + 1);
}

struct Offer {
    model::ControlId plus;
    model::ControlId minus;
    const char* plusOffer;
    const char* minusOffer;
    // Kept as text because it is joined to the expected sentence as it stands.
    const char* minimum;  // the Homme's
    const char* maximum;
};

class EveryRowsOffer : public testing::TestWithParam<Offer> {};

// Each row's buttons say its own step and price, with the singular for one demi-point, and
// the race's limit that they go towards; the minus of a fresh sheet says that it stands at the
// race's minimum, with the number.
TEST_P(EveryRowsOffer, SaysTheStepItsPriceAndTheRacesLimit) {
    const Offer& o = GetParam();
    Sheet s;
    s.ConfirmRace(controls::RaceOption(Race::Homme));
    // Both hints are taken before the click below, while the value still stands at the race's
    // minimum.
    const std::string plus = ButtonHint(s.Model(), o.plus);
    const std::string minus = ButtonHint(s.Model(), o.minus);
    EXPECT_EQ(plus, std::string(o.plusOffer) + "\nMaximum de la race : " + o.maximum);
    EXPECT_EQ(minus, std::string(o.minusOffer) + "\nMinimum de la race atteint : " + o.minimum);
    // One step up lifts the value off its minimum and turns the minus on. For Force, "Minimum de
    // la race atteint : 1" then becomes "Minimum de la race : 1".
    ASSERT_TRUE(s.Click(o.plus));
    EXPECT_EQ(ButtonHint(s.Model(), o.minus),
              std::string(o.minusOffer) + "\nMinimum de la race : " + o.minimum)
        << "an enabled minus gives its limit, not a reason";
}

INSTANTIATE_TEST_SUITE_P(
    Rows, EveryRowsOffer,
    testing::Values(
        Offer{controls::ControlsOf(Attribute::PointDeVie).plus,
              controls::ControlsOf(Attribute::PointDeVie).minus,
              "+1 Point De Vie pour 4 demi-points", "-1 Point De Vie, 4 demi-points rendus", "1",
              "7"},
        Offer{controls::ControlsOf(Attribute::Force).plus,
              controls::ControlsOf(Attribute::Force).minus, "+1 Force pour 2 demi-points",
              "-1 Force, 2 demi-points rendus", "1", "8"},
        Offer{controls::ControlsOf(Attribute::Endurance).plus,
              controls::ControlsOf(Attribute::Endurance).minus, "+1 Endurance pour 1 demi-point",
              "-1 Endurance, 1 demi-point rendu", "1", "8"},
        Offer{controls::ControlsOf(Attribute::Initiative).plus,
              controls::ControlsOf(Attribute::Initiative).minus, "+2 Initiative pour 1 demi-point",
              "-2 Initiative, 1 demi-point rendu", "0", "46"},
        Offer{controls::ControlsOf(Attribute::Vitesse).plus,
              controls::ControlsOf(Attribute::Vitesse).minus, "+1 Vitesse pour 2 demi-points",
              "-1 Vitesse, 2 demi-points rendus", "1", "8"},
        Offer{controls::ControlsOf(Attribute::Chance).plus,
              controls::ControlsOf(Attribute::Chance).minus, "+2 Chance pour 1 demi-point",
              "-2 Chance, 1 demi-point rendu", "0", "42"}),
    [](const testing::TestParamInfo<Offer>& info) {
        // The plus button's name serves as the test's name, so it must differ from row to row.
        return std::string(controls::NameOf(info.param.plus));
    });

// Spending an Homme's 80 down to 1 and then 0: the dear buttons say what is left, in the
// singular for 1 and for 0, and a row at its maximum says so whatever the balance.
TEST(ButtonHintReasons, SayWhatIsLeftAndWhereTheMaximumStands) {
    Sheet s;
    s.ConfirmRace(controls::RaceOption(Race::Homme));
    // The order of these purchases is free, but their total must be 79: 21 + 23 + 7 + 24 + 4. That
    // leaves 1 of the 80, with Force and Vitesse below their maximum and too dear.
    s.ClickTimes(controls::ControlsOf(Attribute::Chance).plus, 21);  // Chance 0 to 42: 59 left
    s.ClickTimes(controls::ControlsOf(Attribute::Initiative).plus,
                 23);  // Initiative 0 to 46: 36 left
    s.ClickTimes(controls::ControlsOf(Attribute::Endurance).plus, 7);  // Endurance 1 to 8: 29 left
    s.ClickTimes(controls::ControlsOf(Attribute::PointDeVie).plus,
                 6);                                               // Point De Vie 1 to 7: 5 left
    s.ClickTimes(controls::ControlsOf(Attribute::Force).plus, 2);  // Force 1 to 3: 1 left
    ASSERT_EQ(s.Caption(controls::kBalance), "1");
    // Reads the model anew at each call, so the same lambda serves before and after the clicks
    // below.
    const auto hint = [&](model::ControlId name) { return ButtonHint(s.Model(), name); };

    EXPECT_EQ(hint(controls::ControlsOf(Attribute::Force).plus),
              "+1 Force pour 2 demi-points\nIl vous reste 1 demi-point");
    EXPECT_EQ(hint(controls::ControlsOf(Attribute::Vitesse).plus),
              "+1 Vitesse pour 2 demi-points\nIl vous reste 1 demi-point");
    // Two reasons hold here, since the value is at 7 and a step costs 4 with 1 left. The maximum
    // is the one given.
    EXPECT_EQ(hint(controls::ControlsOf(Attribute::PointDeVie).plus),
              "+1 Point De Vie pour 4 demi-points\nMaximum de la race atteint : 7");
    // Chance costs 1 and 1 is left, so the maximum alone keeps this button off.
    EXPECT_EQ(hint(controls::ControlsOf(Attribute::Chance).plus),
              "+2 Chance pour 1 demi-point\nMaximum de la race atteint : 42");

    // Initiative must come down from 46 first: at its maximum it would give that reason instead of
    // the empty balance. Two sales bring 1 to 3, Force takes 2 and Initiative takes the last one,
    // ending at 44 of 46.
    ASSERT_TRUE(
        s.Click(controls::ControlsOf(Attribute::Initiative).minus));  // Initiative 44: 2 left
    ASSERT_TRUE(
        s.Click(controls::ControlsOf(Attribute::Initiative).minus));    // Initiative 42: 3 left
    ASSERT_TRUE(s.Click(controls::ControlsOf(Attribute::Force).plus));  // Force 4: 1 left
    ASSERT_TRUE(
        s.Click(controls::ControlsOf(Attribute::Initiative).plus));  // Initiative 44: 0 left
    ASSERT_EQ(s.Caption(controls::kBalance), "0");
    EXPECT_EQ(hint(controls::ControlsOf(Attribute::Initiative).plus),
              "+2 Initiative pour 1 demi-point\nIl vous reste 0 demi-point");
    EXPECT_EQ(hint(controls::ControlsOf(Attribute::Force).plus),
              "+1 Force pour 2 demi-points\nIl vous reste 0 demi-point");
}

// The Fee's locked rows give the fée's own reason, not the maximum that no balance would lift;
// its free rows still go by the balance and the maximum.
TEST(ButtonHintReasons, TheFeesLockedRowsSayTheFeeCannotRaiseThem) {
    Sheet s;
    s.ConfirmRace(controls::RaceOption(Race::Fee));
    // Pairs the button with the attribute's name as the sentence writes it, which is not always
    // the enumerator's spelling: "Point De Vie" for PointDeVie.
    const std::pair<model::ControlId, const char*> locked[] = {
        {controls::ControlsOf(Attribute::PointDeVie).plus, "Point De Vie"},
        {controls::ControlsOf(Attribute::Force).plus, "Force"},
        {controls::ControlsOf(Attribute::Initiative).plus, "Initiative"},
        {controls::ControlsOf(Attribute::Vitesse).plus, "Vitesse"}};
    for (const auto& [plus, attribute] : locked) {
        // The reason is worth reading only if the button is off, so the test stops here otherwise.
        ASSERT_FALSE(s.Enabled(plus));
        EXPECT_EQ(Reason(ButtonHint(s.Model(), plus)),
                  std::string("Une fée ne peut pas augmenter ") + attribute)
            << controls::NameOf(plus);
    }
    ASSERT_TRUE(s.Enabled(controls::ControlsOf(Attribute::Endurance).plus));
    // Searching backwards from position 0 can match only at the start, so the result is 0 when the
    // reason begins with these words. The number after them is left open.
    EXPECT_EQ(Reason(ButtonHint(s.Model(), controls::ControlsOf(Attribute::Endurance).plus))
                  .rfind("Maximum de la race : ", 0),
              0u);
}

// Before its confirmation the Fee is one race among others: nothing is the fée's doing.
TEST(ButtonHintReasons, TheFeeOnlySelectedTakesNothingAway) {
    Sheet s;
    // The click selects the race without confirming it, and the fée's lock must wait for the
    // confirmation.
    ASSERT_TRUE(s.Click(controls::RaceOption(Race::Fee)));
    EXPECT_EQ(ButtonOffReason(s.Model(), controls::ControlsOf(Attribute::Force).plus), "");
}

// Over random sessions, a button that is on gives no reason, one that is off gives one, and
// every reason given is true of the records.
TEST(ButtonHintReasons, AreTrueOfTheRecordsThroughRandomSessions) {
    // The seed is part of every failure message, so a failing session can be run again.
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        Sheet s;
        session::RandomClicks(s, seed, 300, [&](std::string_view clicked) {
            const model::FormModel& m = s.Model();
            const double balance = m.CaptionValue(controls::kBalance);
            for (const auto& row : kAttributeRows) {
                for (const model::ControlId button : {row.plus, row.minus}) {
                    const std::string hint = ButtonHint(m, button);
                    const std::string reason = Reason(hint);
                    const std::string where = std::string(m[button].Name()) + " after " +
                                              std::string(clicked) + ", seed " +
                                              std::to_string(seed);
                    EXPECT_FALSE(FirstLine(hint).empty()) << where;
                    // The plain limit line, without "atteint", is what an enabled button must
                    // show. The captions are read after the click, so it follows the race of the
                    // moment.
                    const std::string limit =
                        button == row.plus ? "Maximum de la race : " + m.Caption(row.maximum)
                                           : "Minimum de la race : " + m.Caption(row.minimum);
                    if (m.Enabled(button)) {
                        EXPECT_EQ(reason, limit) << where;
                        EXPECT_EQ(ButtonOffReason(m, button), "") << where;
                        continue;
                    }
                    // A button that is off may still show the plain limit line; ButtonOffReason
                    // must then be empty. Otherwise both functions must give the same sentence.
                    EXPECT_EQ(ButtonOffReason(m, button), reason == limit ? "" : reason) << where;
                    // From here the wording picks the check: each sentence must match the records
                    // that it speaks of. "Atteint" requires the value's caption to equal the
                    // limit's.
                    if (reason == "Maximum de la race atteint : " + m.Caption(row.maximum)) {
                        EXPECT_EQ(m.Caption(row.value), m.Caption(row.maximum)) << where;
                    } else if (reason == "Minimum de la race atteint : " + m.Caption(row.minimum)) {
                        EXPECT_EQ(m.Caption(row.value), m.Caption(row.minimum)) << where;
                    } else if (reason.rfind("Une fée ne peut pas augmenter ", 0) == 0) {
                        EXPECT_EQ(button, row.plus) << where;
                    } else if (reason != limit) {
                        // What remains is a lack of demi-points, which can stop a purchase but not
                        // a sale. With 1 left, for example, it may be said of Force at 2, not of
                        // Endurance at 1.
                        EXPECT_EQ(button, row.plus) << where;
                        EXPECT_LT(balance, row.price) << where;
                        // Compares the beginning alone, so that the plural "s" may follow
                        // "demi-point".
                        EXPECT_EQ(reason.rfind("Il vous reste " + m.Caption(controls::kBalance) +
                                                   " demi-point",
                                               0),
                                  0u)
                            << where << ": " << reason;
                    }
                }
            }
            // Becomes false once a check has failed anywhere in this test, earlier seeds included.
            return !testing::Test::HasFailure();
        });
    }
}

// Only the twelve buttons of the six rows have a hint.
TEST(ButtonHintReasons, OtherControlsHaveNone) {
    Sheet s;
    // The list includes the value of an attribute row, which shows that belonging to a row is not
    // enough to have a hint.
    for (model::ControlId name :
         {controls::kAttack, controls::kConfirmRace, controls::ControlsOf(Attribute::Force).value,
          Box(MagicColour::Blanc, 1), controls::kConfirmAttack}) {
        EXPECT_EQ(ButtonHint(s.Model(), name), "") << controls::NameOf(name);
    }
}

}  // namespace
