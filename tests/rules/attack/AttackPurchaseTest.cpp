// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "AttackPanelDriver.h"

namespace {

using attack_test::Dice;
using session::Sheet;

// The panel as every opening leaves it, whatever it held before.
void ExpectOpeningPanel(Sheet& s) {
    EXPECT_TRUE(s.Visible("Frame6"));
    EXPECT_FALSE(s.Enabled("Frame2"));
    EXPECT_EQ(s.Caption("Frame6"), "Attaque");
    EXPECT_EQ(s.Caption("Label47"), "à l'attaque de votre");
    EXPECT_EQ(attack_test::ShownDice(s).Text(), "1D4+0");
    EXPECT_EQ(s.Caption("Label52"), "5");
    EXPECT_EQ(s.Caption("Label44") + s.Caption("Label46") + s.Caption("Label49") +
                  s.Caption("Label50"),
              "14+0");
    EXPECT_FALSE(s.Visible("Label49"));
    EXPECT_FALSE(s.Visible("Label50"));
    EXPECT_EQ(s.Caption("Label56"), "0");
    EXPECT_EQ(attack_test::PanelButtons(s), attack_test::ExpectedPanelButtons(s));
    EXPECT_EQ(session::BrokenInvariant(s.Model()), "");
}

// The first opening gives nothing back and shows 1D4+0 at 5, which an Homme may not buy.
TEST(AttackPanelOpening, FirstOpeningShowsTheCheapestDiceAndKeepsTheBalance) {
    Sheet s;
    ASSERT_TRUE(attack_test::OpenPanel(s));
    ExpectOpeningPanel(s);
    EXPECT_EQ(s.Caption("Label12"), "80");
    EXPECT_EQ(s.Caption("Command13"), "Attaque");
    EXPECT_FALSE(s.Enabled("Command23"));
    EXPECT_FALSE(s.Click("Command3")) << "the sheet's buttons wait while the panel is open";
}

struct LeftDice {
    Dice dice;
    const char* close;  // "Command23" or "Command27"
};

void PrintTo(const LeftDice& c, std::ostream* os) { *os << c.dice.Text() << " " << c.close; }

class AttackPanelReopening : public testing::TestWithParam<LeftDice> {};

// Reopening after "Valider" or "Annuler" starts again from 1D4+0, whatever the dice were.
TEST_P(AttackPanelReopening, StartsAgainFromTheCheapestDice) {
    Sheet s;
    ASSERT_TRUE(attack_test::OpenPanel(s, "Option3"));  // Barbare: 15 to 29
    ASSERT_TRUE(attack_test::Dial(s, GetParam().dice));
    ASSERT_TRUE(s.Click(GetParam().close));
    ASSERT_TRUE(s.Click("Command13"));
    ExpectOpeningPanel(s);
    EXPECT_EQ(s.Caption("Label12"), "64");
}

INSTANTIATE_TEST_SUITE_P(Table, AttackPanelReopening,
                         // At a price of 7 the opening's two steps down already reach 5.
                         testing::Values(LeftDice{{1, 4, 1}, "Command27"},
                                         LeftDice{{1, 6, 0}, "Command27"},
                                         LeftDice{{2, 6, 3}, "Command23"},
                                         LeftDice{{1, 20, 5}, "Command27"},
                                         LeftDice{{2, 12, 0}, "Command23"},
                                         LeftDice{{3, 8, -5}, "Command23"},
                                         LeftDice{{2, 4, -5}, "Command27"},
                                         LeftDice{{1, 6, -3}, "Command27"},
                                         LeftDice{{4, 20, 5}, "Command27"}),
                         [](const testing::TestParamInfo<LeftDice>& info) {
                             return info.param.dice.TestName() + "_" + info.param.close;
                         });

struct BoundCase {
    const char* option;
    Dice dice;
    bool offered;
};

// The race's bounds admit the price at both ends and refuse one beyond either.
const BoundCase kBounds[] = {
    {"Option2", {2, 4, 0}, false},  // Homme 11 to 22: 10
    {"Option2", {1, 10, 0}, true},  // 11
    {"Option2", {2, 10, 0}, true},  // 22
    {"Option2", {1, 20, 1}, false}, // 23
    {"Option7", {1, 4, 0}, false},  // Voleur 6 to 11: 5
    {"Option7", {1, 6, -1}, true},  // 6
    {"Option7", {1, 10, 0}, true},  // 11
    {"Option7", {2, 4, 1}, false},  // 12
    {"Option1", {1, 6, 0}, false},  // Magicien 8 to 15: 7
    {"Option1", {1, 8, -1}, true},  // 8
    {"Option1", {3, 4, 0}, true},   // 15
    {"Option1", {2, 6, 1}, false},  // 16
};

void PrintTo(const BoundCase& c, std::ostream* os) { *os << c.option << " " << c.dice.Text(); }

class AttackBounds : public testing::TestWithParam<BoundCase> {};

// "Valider" is offered exactly within the race's bounds, and buying pays the price.
TEST_P(AttackBounds, ValiderWithinTheRacesBoundsOnly) {
    const BoundCase& c = GetParam();
    Sheet s;
    ASSERT_TRUE(attack_test::OpenPanel(s, c.option));
    ASSERT_TRUE(attack_test::Dial(s, c.dice));
    const double balance = s.Number("Label12");
    const double cost = s.Number("Label52");
    EXPECT_EQ(s.Enabled("Command23"), c.offered) << c.dice.Text() << " at " << cost;
    EXPECT_EQ(s.Click("Command23"), c.offered);
    EXPECT_EQ(s.Number("Label12"), c.offered ? balance - cost : balance);
    EXPECT_EQ(session::BrokenInvariant(s.Model()), "");
}

INSTANTIATE_TEST_SUITE_P(Table, AttackBounds, testing::ValuesIn(kBounds),
                         [](const testing::TestParamInfo<BoundCase>& info) {
                             return std::string(info.param.option) + "_" +
                                    info.param.dice.TestName();
                         });

// A price equal to the demi-points available can be bought, one more cannot; the purchase
// that empties the balance closes the magic grid.
TEST(AttackPurchase, PriceUpToTheDemiPointsAvailable) {
    Sheet s;
    s.ConfirmRace("Option2");
    attack_test::SpendDownTo(s, 20);
    ASSERT_EQ(s.Caption("Label12"), "20");
    ASSERT_TRUE(s.Click("Command13"));
    ASSERT_TRUE(attack_test::Dial(s, {1, 20, 0}));
    EXPECT_EQ(s.Number("Label52"), 21);
    EXPECT_FALSE(s.Enabled("Command23"));
    ASSERT_TRUE(s.Click("Command27"));
    ASSERT_TRUE(s.Click("Command13"));
    ASSERT_TRUE(attack_test::Dial(s, {2, 6, 3}));
    EXPECT_EQ(s.Number("Label52"), 20);
    ASSERT_TRUE(s.Click("Command23"));
    EXPECT_EQ(s.Caption("Label12"), "0");
    EXPECT_FALSE(s.Visible("Check1")) << "nothing left to spend on magic";
    EXPECT_EQ(session::BrokenInvariant(s.Model()), "");
}

class AttackBought : public testing::Test {
protected:
    // An Homme with 80 buys 2D6+3 for 20 and opens the panel again.
    void SetUp() override {
        ASSERT_TRUE(attack_test::OpenPanel(s));
        ASSERT_TRUE(attack_test::Dial(s, {2, 6, 3}));
        ASSERT_TRUE(s.Click("Command23"));
        ASSERT_EQ(s.Caption("Label12"), "60");
        ASSERT_EQ(s.Caption("Label56"), "20");
        ASSERT_EQ(s.Caption("Command13"), "2D6+3");
        ASSERT_FALSE(s.Visible("Frame6"));
        ASSERT_TRUE(s.Enabled("Frame2"));
        ASSERT_EQ(session::BrokenInvariant(s.Model()), "");
        ASSERT_TRUE(s.Click("Command13"));
    }

    Sheet s;
};

// Reopening gives the price back while the sheet still shows the attack bought.
TEST_F(AttackBought, ReopeningGivesThePriceBack) {
    EXPECT_EQ(s.Caption("Label12"), "80");
    EXPECT_EQ(s.Caption("Label55"), "80");
    EXPECT_EQ(s.Caption("Command13"), "2D6+3");
    ExpectOpeningPanel(s);
}

// "Annuler" after reopening leaves the hero without attack and the price given back.
TEST_F(AttackBought, CancelLeavesNoAttack) {
    ASSERT_TRUE(attack_test::Dial(s, {1, 12, 0}));
    ASSERT_TRUE(s.Click("Command27"));
    EXPECT_EQ(s.Caption("Command13"), "Attaque");
    EXPECT_EQ(s.Caption("Label12"), "80");
    EXPECT_EQ(s.Caption("Label56"), "0");
    EXPECT_FALSE(s.Visible("Frame6"));
    EXPECT_TRUE(s.Enabled("Frame2"));
    EXPECT_EQ(session::BrokenInvariant(s.Model()), "");
}

// "Valider" after reopening charges the new price only; a zero bonus is written +0.
TEST_F(AttackBought, ConfirmChargesTheNewPrice) {
    ASSERT_TRUE(attack_test::Dial(s, {1, 10, 0}));
    EXPECT_FALSE(s.Visible("Label50")) << "the summary shows no zero bonus";
    ASSERT_TRUE(s.Click("Command23"));
    EXPECT_EQ(s.Caption("Command13"), "1D10+0");
    EXPECT_EQ(s.Caption("Label12"), "69");
    EXPECT_EQ(s.Caption("Label56"), "11");
    EXPECT_EQ(session::BrokenInvariant(s.Model()), "");
}

// A malus is written with its minus sign on the sheet's attack button.
TEST(AttackPurchase, MalusShowsWithItsSign) {
    Sheet s;
    ASSERT_TRUE(attack_test::OpenPanel(s, "Option7"));  // Voleur: 6 to 11
    ASSERT_TRUE(attack_test::Dial(s, {2, 6, -3}));
    ASSERT_TRUE(s.Click("Command23"));
    EXPECT_EQ(s.Caption("Command13"), "2D6-3");
    EXPECT_EQ(s.Caption("Label56"), "9");
}

struct TickCase {
    const char* name;
    double balance;      // before the panel opens
    Dice dice;
    bool offeredBefore;  // "Valider" before the box is ticked
    bool offeredTicked;  // after Check1 is ticked, one demi-point less
};

// An Homme's dice around its bounds (11 to 22) and around the demi-points available.
const TickCase kTicks[] = {
    {"BelowTheMinimum", 80, {1, 4, 0}, false, false},
    {"AboveTheMaximum", 80, {2, 10, 1}, false, false},
    {"WithinTheBounds", 80, {1, 10, 0}, true, true},
    {"AtTheDemiPointsAvailable", 20, {2, 6, 3}, true, false},
};

void PrintTo(const TickCase& c, std::ostream* os) { *os << c.name; }

class AttackMagicTick : public testing::TestWithParam<TickCase> {};

// A magic box ticked while the panel is open moves the demi-points available: "Valider"
// follows them, and never forgets the race's bounds.
TEST_P(AttackMagicTick, ValiderFollowsTheBoundsAndTheDemiPoints) {
    const TickCase& c = GetParam();
    Sheet s;
    s.ConfirmRace("Option2");
    attack_test::SpendDownTo(s, c.balance);
    ASSERT_EQ(s.Number("Label12"), c.balance);
    ASSERT_TRUE(s.Click("Command13"));
    ASSERT_TRUE(attack_test::Dial(s, c.dice));
    EXPECT_EQ(s.Enabled("Command23"), c.offeredBefore);

    ASSERT_TRUE(s.Click("Check1"));
    ASSERT_EQ(s.Number("Label55"), c.balance - 1);
    EXPECT_EQ(s.Enabled("Command23"), c.offeredTicked);
    EXPECT_EQ(s.Click("Command23"), c.offeredTicked);
    EXPECT_EQ(session::BrokenInvariant(s.Model()), "");
    if (c.offeredTicked) return;

    ASSERT_TRUE(s.Click("Check1"));
    ASSERT_EQ(s.Number("Label55"), c.balance);
    EXPECT_EQ(s.Enabled("Command23"), c.offeredBefore);
}

INSTANTIATE_TEST_SUITE_P(Table, AttackMagicTick, testing::ValuesIn(kTicks),
                         [](const testing::TestParamInfo<TickCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
