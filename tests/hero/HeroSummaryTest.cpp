// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "forms/SheetControls.h"
#include "hero/HeroSummary.h"
#include "rules/magic/MagicGrid.h"
#include "session/Sheet.h"

namespace {

namespace controls = forms::form2::controls;
using rules::magic::Box;

using rules::attack::AttackDice;
using rules::magic::MagicColour;
using rules::race::Attribute;
using rules::race::Race;
using session::Sheet;

// The finished Elfe that the players' guide shows, built by clicks.
void BuildFinishedElfe(Sheet& sheet) {
    sheet.ConfirmRace(controls::RaceOption(Race::Elfe));
    sheet.ClickTimes(controls::ControlsOf(Attribute::PointDeVie).plus, 3);   // Point De Vie 1 -> 4
    sheet.ClickTimes(controls::ControlsOf(Attribute::Force).plus, 3);        // Force 1 -> 4
    sheet.ClickTimes(controls::ControlsOf(Attribute::Endurance).plus, 5);    // Endurance 1 -> 6
    sheet.ClickTimes(controls::ControlsOf(Attribute::Initiative).plus, 10);  // Initiative 0 -> 20
    sheet.ClickTimes(controls::ControlsOf(Attribute::Vitesse).plus, 2);      // Vitesse 2 -> 4
    sheet.ClickTimes(controls::ControlsOf(Attribute::Chance).plus, 18);      // Chance 0 -> 36
    sheet.Click(controls::kAttack);
    sheet.ClickTimes(controls::kFacesUp, 4);  // 1D4 -> 1D12
    sheet.ClickTimes(controls::kBonusUp, 3);  // +0 -> +3
    sheet.Click(controls::kConfirmAttack);
    for (model::ControlId box :
         {Box(MagicColour::Blanc, 1), Box(MagicColour::Blanc, 2), Box(MagicColour::Vert, 1),
          Box(MagicColour::Vert, 2), Box(MagicColour::Vert, 3)}) {
        sheet.Click(box);
    }
}

// The fresh sheet reads as the Homme it starts with, unconfirmed, with nothing bought.
TEST(HeroSummary, FreshSheetIsAnUnconfirmedHommeWithNothingBought) {
    Sheet sheet;
    const hero::HeroSummary s = hero::Summarise(sheet.Model());
    EXPECT_EQ(s.race, Race::Homme);
    EXPECT_EQ(s.raceCaption, "Homme/Femme");
    EXPECT_FALSE(s.raceConfirmed);
    EXPECT_EQ(s.demiPoints, 80);
    EXPECT_EQ(s.attributes[0],
              (hero::AttributeSummary{Attribute::PointDeVie, "Point De Vie", 1, 1, 7}));
    EXPECT_EQ(s.attributes[3],
              (hero::AttributeSummary{Attribute::Initiative, "Initiative", 0, 0, 46}));
    EXPECT_EQ(s.attributes[5], (hero::AttributeSummary{Attribute::Chance, "Chance", 0, 0, 42}));
    EXPECT_FALSE(s.attack.has_value());
    for (const hero::MagicSummary& m : s.magic) EXPECT_EQ(m.level, 0) << m.name;
    EXPECT_EQ(s.magic[4].name, "Vert");
    EXPECT_EQ(s.magicPoints, 5);
    EXPECT_FALSE(s.finished);
}

// A hero built to the end reads back with every figure the sheet shows, and as finished.
TEST(HeroSummary, FinishedElfeReadsBackWhole) {
    Sheet sheet;
    BuildFinishedElfe(sheet);
    const hero::HeroSummary s = hero::Summarise(sheet.Model());
    EXPECT_EQ(s.race, Race::Elfe);
    EXPECT_EQ(s.raceCaption, "Elfe");
    EXPECT_TRUE(s.raceConfirmed);
    EXPECT_EQ(s.demiPoints, 0);
    const int values[] = {4, 4, 6, 20, 4, 36};
    for (std::size_t i = 0; i < s.attributes.size(); ++i) {
        EXPECT_EQ(s.attributes[i].value, values[i]) << s.attributes[i].name;
    }
    EXPECT_EQ(s.attributes[4].minimum, 2);
    EXPECT_EQ(s.attributes[4].maximum, 8);
    ASSERT_TRUE(s.attack.has_value());
    EXPECT_EQ(*s.attack, (AttackDice{1, 12, '+', 3}));
    EXPECT_EQ(hero::DiceText(*s.attack), "1D12+3");
    EXPECT_EQ(s.magic[0], (hero::MagicSummary{MagicColour::Blanc, "Blanc", 2}));
    EXPECT_EQ(s.magic[4], (hero::MagicSummary{MagicColour::Vert, "Vert", 3}));
    EXPECT_EQ(s.magicPoints, 0);
    EXPECT_TRUE(s.finished);
}

// Reopening the panel gives the attack back, so the hero holds none until "Valider" again,
// although the sheet's button still shows the old dice.
TEST(HeroSummary, ReopenedPanelHoldsNoAttack) {
    Sheet sheet;
    sheet.ConfirmRace(controls::RaceOption(Race::Barbare));
    sheet.Click(controls::kAttack);
    sheet.ClickTimes(controls::kBonusDown, 2);  // +0 -> -2
    sheet.ClickTimes(controls::kCountUp, 2);    // 3D4-2
    sheet.Click(controls::kFacesUp);            // 3D6-2, within the Barbare's price
    sheet.Click(controls::kConfirmAttack);
    ASSERT_EQ(hero::Summarise(sheet.Model()).attack, (AttackDice{3, 6, '-', 2}));
    sheet.Click(controls::kAttack);
    EXPECT_EQ(sheet.Caption(controls::kAttack), "3D6-2");
    EXPECT_FALSE(hero::Summarise(sheet.Model()).attack.has_value());
}

}  // namespace
