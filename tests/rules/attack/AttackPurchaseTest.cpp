// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "AttackPanelDriver.h"
#include "forms/SheetControls.h"
#include "rules/magic/MagicGrid.h"

namespace {

namespace controls = forms::form2::controls;
using forms::Attribute;
using forms::Race;
using rules::magic::Box;
using rules::magic::MagicColour;

using attack_test::Dice;
using session::Sheet;

// The panel as every opening leaves it, whatever it held before.
void ExpectOpeningPanel(Sheet& s) {
    EXPECT_TRUE(s.Visible(controls::kAttackPanel));
    EXPECT_FALSE(s.Enabled(controls::kSheetFrame));
    EXPECT_EQ(s.Caption(controls::kAttackPanel), "Attaque");
    EXPECT_EQ(s.Caption(controls::kSentenceMiddle), "à l'attaque de votre");
    EXPECT_EQ(attack_test::ShownDice(s).Text(), "1D4+0");
    EXPECT_EQ(s.Caption(controls::kAttackCost), "5");
    EXPECT_EQ(s.Caption(controls::kCountCopy) + s.Caption(controls::kFacesCopy) +
                  s.Caption(controls::kSignCopy) + s.Caption(controls::kBonusCopy),
              "14+0");
    EXPECT_FALSE(s.Visible(controls::kSignCopy));
    EXPECT_FALSE(s.Visible(controls::kBonusCopy));
    EXPECT_EQ(s.Caption(controls::kHeldAttackCost), "0");
    EXPECT_EQ(attack_test::PanelButtons(s), attack_test::ExpectedPanelButtons(s));
    EXPECT_EQ(session::BrokenInvariant(s.Model()), "");
}

// The first opening gives nothing back and shows 1D4+0 at 5, which an Homme may not buy.
TEST(AttackPanelOpening, FirstOpeningShowsTheCheapestDiceAndKeepsTheBalance) {
    Sheet s;
    ASSERT_TRUE(attack_test::OpenPanel(s));
    ExpectOpeningPanel(s);
    EXPECT_EQ(s.Caption(controls::kBalance), "80");
    EXPECT_EQ(s.Caption(controls::kAttack), "Attaque");
    EXPECT_FALSE(s.Enabled(controls::kConfirmAttack));
    EXPECT_FALSE(s.Click(controls::ControlsOf(Attribute::PointDeVie).plus))
        << "the sheet's buttons wait while the panel is open";
}

struct LeftDice {
    Dice dice;
    model::ControlId close;  // controls::kConfirmAttack or controls::kCancelAttack
};

void PrintTo(const LeftDice& c, std::ostream* os) {
    *os << c.dice.Text() << " " << controls::NameOf(c.close);
}

class AttackPanelReopening : public testing::TestWithParam<LeftDice> {};

// Reopening after "Valider" or "Annuler" starts again from 1D4+0, whatever the dice were.
TEST_P(AttackPanelReopening, StartsAgainFromTheCheapestDice) {
    Sheet s;
    ASSERT_TRUE(
        attack_test::OpenPanel(s, controls::RaceOption(Race::Barbare)));  // Barbare: 15 to 29
    ASSERT_TRUE(attack_test::Dial(s, GetParam().dice));
    ASSERT_TRUE(s.Click(GetParam().close));
    ASSERT_TRUE(s.Click(controls::kAttack));
    ExpectOpeningPanel(s);
    EXPECT_EQ(s.Caption(controls::kBalance), "64");
}

INSTANTIATE_TEST_SUITE_P(Table, AttackPanelReopening,
                         // At a price of 7 the opening's two steps down already reach 5.
                         testing::Values(LeftDice{{1, 4, 1}, controls::kCancelAttack},
                                         LeftDice{{1, 6, 0}, controls::kCancelAttack},
                                         LeftDice{{2, 6, 3}, controls::kConfirmAttack},
                                         LeftDice{{1, 20, 5}, controls::kCancelAttack},
                                         LeftDice{{2, 12, 0}, controls::kConfirmAttack},
                                         LeftDice{{3, 8, -5}, controls::kConfirmAttack},
                                         LeftDice{{2, 4, -5}, controls::kCancelAttack},
                                         LeftDice{{1, 6, -3}, controls::kCancelAttack},
                                         LeftDice{{4, 20, 5}, controls::kCancelAttack}),
                         [](const testing::TestParamInfo<LeftDice>& info) {
                             return info.param.dice.TestName() + "_" +
                                    std::string(controls::NameOf(info.param.close));
                         });

struct BoundCase {
    model::ControlId option;
    Dice dice;
    bool offered;
};

// The race's bounds admit the price at both ends and refuse one beyond either.
const BoundCase kBounds[] = {
    {controls::RaceOption(Race::Homme), {2, 4, 0}, false},     // Homme 11 to 22: 10
    {controls::RaceOption(Race::Homme), {1, 10, 0}, true},     // 11
    {controls::RaceOption(Race::Homme), {2, 10, 0}, true},     // 22
    {controls::RaceOption(Race::Homme), {1, 20, 1}, false},    // 23
    {controls::RaceOption(Race::Voleur), {1, 4, 0}, false},    // Voleur 6 to 11: 5
    {controls::RaceOption(Race::Voleur), {1, 6, -1}, true},    // 6
    {controls::RaceOption(Race::Voleur), {1, 10, 0}, true},    // 11
    {controls::RaceOption(Race::Voleur), {2, 4, 1}, false},    // 12
    {controls::RaceOption(Race::Magicien), {1, 6, 0}, false},  // Magicien 8 to 15: 7
    {controls::RaceOption(Race::Magicien), {1, 8, -1}, true},  // 8
    {controls::RaceOption(Race::Magicien), {3, 4, 0}, true},   // 15
    {controls::RaceOption(Race::Magicien), {2, 6, 1}, false},  // 16
};

void PrintTo(const BoundCase& c, std::ostream* os) {
    *os << controls::NameOf(c.option) << " " << c.dice.Text();
}

class AttackBounds : public testing::TestWithParam<BoundCase> {};

// "Valider" is offered exactly within the race's bounds, and buying pays the price.
TEST_P(AttackBounds, ValiderWithinTheRacesBoundsOnly) {
    const BoundCase& c = GetParam();
    Sheet s;
    ASSERT_TRUE(attack_test::OpenPanel(s, c.option));
    ASSERT_TRUE(attack_test::Dial(s, c.dice));
    const double balance = s.Number(controls::kBalance);
    const double cost = s.Number(controls::kAttackCost);
    EXPECT_EQ(s.Enabled(controls::kConfirmAttack), c.offered) << c.dice.Text() << " at " << cost;
    EXPECT_EQ(s.Click(controls::kConfirmAttack), c.offered);
    EXPECT_EQ(s.Number(controls::kBalance), c.offered ? balance - cost : balance);
    EXPECT_EQ(session::BrokenInvariant(s.Model()), "");
}

INSTANTIATE_TEST_SUITE_P(Table, AttackBounds, testing::ValuesIn(kBounds),
                         [](const testing::TestParamInfo<BoundCase>& info) {
                             return std::string(controls::NameOf(info.param.option)) + "_" +
                                    info.param.dice.TestName();
                         });

// A price equal to the demi-points available can be bought, one more cannot; the purchase
// that empties the balance closes the magic grid.
TEST(AttackPurchase, PriceUpToTheDemiPointsAvailable) {
    Sheet s;
    s.ConfirmRace(controls::RaceOption(Race::Homme));
    attack_test::SpendDownTo(s, 20);
    ASSERT_EQ(s.Caption(controls::kBalance), "20");
    ASSERT_TRUE(s.Click(controls::kAttack));
    ASSERT_TRUE(attack_test::Dial(s, {1, 20, 0}));
    EXPECT_EQ(s.Number(controls::kAttackCost), 21);
    EXPECT_FALSE(s.Enabled(controls::kConfirmAttack));
    ASSERT_TRUE(s.Click(controls::kCancelAttack));
    ASSERT_TRUE(s.Click(controls::kAttack));
    ASSERT_TRUE(attack_test::Dial(s, {2, 6, 3}));
    EXPECT_EQ(s.Number(controls::kAttackCost), 20);
    ASSERT_TRUE(s.Click(controls::kConfirmAttack));
    EXPECT_EQ(s.Caption(controls::kBalance), "0");
    EXPECT_FALSE(s.Visible(Box(MagicColour::Blanc, 1))) << "nothing left to spend on magic";
    EXPECT_EQ(session::BrokenInvariant(s.Model()), "");
}

class AttackBought : public testing::Test {
protected:
    // An Homme with 80 buys 2D6+3 for 20 and opens the panel again.
    void SetUp() override {
        ASSERT_TRUE(attack_test::OpenPanel(s));
        ASSERT_TRUE(attack_test::Dial(s, {2, 6, 3}));
        ASSERT_TRUE(s.Click(controls::kConfirmAttack));
        ASSERT_EQ(s.Caption(controls::kBalance), "60");
        ASSERT_EQ(s.Caption(controls::kHeldAttackCost), "20");
        ASSERT_EQ(s.Caption(controls::kAttack), "2D6+3");
        ASSERT_FALSE(s.Visible(controls::kAttackPanel));
        ASSERT_TRUE(s.Enabled(controls::kSheetFrame));
        ASSERT_EQ(session::BrokenInvariant(s.Model()), "");
        ASSERT_TRUE(s.Click(controls::kAttack));
    }

    Sheet s;
};

// Reopening gives the price back while the sheet still shows the attack bought.
TEST_F(AttackBought, ReopeningGivesThePriceBack) {
    EXPECT_EQ(s.Caption(controls::kBalance), "80");
    EXPECT_EQ(s.Caption(controls::kDemiPointsAvailable), "80");
    EXPECT_EQ(s.Caption(controls::kAttack), "2D6+3");
    ExpectOpeningPanel(s);
}

// "Annuler" after reopening leaves the hero without attack and the price given back.
TEST_F(AttackBought, CancelLeavesNoAttack) {
    ASSERT_TRUE(attack_test::Dial(s, {1, 12, 0}));
    ASSERT_TRUE(s.Click(controls::kCancelAttack));
    EXPECT_EQ(s.Caption(controls::kAttack), "Attaque");
    EXPECT_EQ(s.Caption(controls::kBalance), "80");
    EXPECT_EQ(s.Caption(controls::kHeldAttackCost), "0");
    EXPECT_FALSE(s.Visible(controls::kAttackPanel));
    EXPECT_TRUE(s.Enabled(controls::kSheetFrame));
    EXPECT_EQ(session::BrokenInvariant(s.Model()), "");
}

// "Valider" after reopening charges the new price only; a zero bonus is written +0.
TEST_F(AttackBought, ConfirmChargesTheNewPrice) {
    ASSERT_TRUE(attack_test::Dial(s, {1, 10, 0}));
    EXPECT_FALSE(s.Visible(controls::kBonusCopy)) << "the summary shows no zero bonus";
    ASSERT_TRUE(s.Click(controls::kConfirmAttack));
    EXPECT_EQ(s.Caption(controls::kAttack), "1D10+0");
    EXPECT_EQ(s.Caption(controls::kBalance), "69");
    EXPECT_EQ(s.Caption(controls::kHeldAttackCost), "11");
    EXPECT_EQ(session::BrokenInvariant(s.Model()), "");
}

// A malus is written with its minus sign on the sheet's attack button.
TEST(AttackPurchase, MalusShowsWithItsSign) {
    Sheet s;
    ASSERT_TRUE(attack_test::OpenPanel(s, controls::RaceOption(Race::Voleur)));  // Voleur: 6 to 11
    ASSERT_TRUE(attack_test::Dial(s, {2, 6, -3}));
    ASSERT_TRUE(s.Click(controls::kConfirmAttack));
    EXPECT_EQ(s.Caption(controls::kAttack), "2D6-3");
    EXPECT_EQ(s.Caption(controls::kHeldAttackCost), "9");
}

struct TickCase {
    const char* name;
    double balance;  // before the panel opens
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
    s.ConfirmRace(controls::RaceOption(Race::Homme));
    attack_test::SpendDownTo(s, c.balance);
    ASSERT_EQ(s.Number(controls::kBalance), c.balance);
    ASSERT_TRUE(s.Click(controls::kAttack));
    ASSERT_TRUE(attack_test::Dial(s, c.dice));
    EXPECT_EQ(s.Enabled(controls::kConfirmAttack), c.offeredBefore);

    ASSERT_TRUE(s.Click(Box(MagicColour::Blanc, 1)));
    ASSERT_EQ(s.Number(controls::kDemiPointsAvailable), c.balance - 1);
    EXPECT_EQ(s.Enabled(controls::kConfirmAttack), c.offeredTicked);
    EXPECT_EQ(s.Click(controls::kConfirmAttack), c.offeredTicked);
    EXPECT_EQ(session::BrokenInvariant(s.Model()), "");
    if (c.offeredTicked) return;

    ASSERT_TRUE(s.Click(Box(MagicColour::Blanc, 1)));
    ASSERT_EQ(s.Number(controls::kDemiPointsAvailable), c.balance);
    EXPECT_EQ(s.Enabled(controls::kConfirmAttack), c.offeredBefore);
}

INSTANTIATE_TEST_SUITE_P(Table, AttackMagicTick, testing::ValuesIn(kTicks),
                         [](const testing::TestParamInfo<TickCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
