// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "forms/SheetControls.h"
#include "rules/ControlHelp.h"
#include "rules/magic/MagicGrid.h"
#include "session/Sheet.h"

namespace {

namespace controls = forms::form2::controls;
using forms::Attribute;
using forms::Race;
using rules::magic::Box;
using rules::magic::MagicColour;

using rules::HelpFor;
using session::Sheet;

std::string HelpName(Sheet& s, model::ControlId control) {
    return HelpFor(s.Model(), control).name;
}

// The names a screen reader says follow the records: a value, the balance and a box say their
// figures as they are after each click.
TEST(ControlHelp, NamesSayTheFiguresAsTheyAreNow) {
    Sheet s;
    s.ConfirmRace(controls::RaceOption(Race::Homme));
    EXPECT_EQ(HelpName(s, controls::ControlsOf(Attribute::Force).plus), "Augmenter Force");
    EXPECT_EQ(HelpName(s, controls::ControlsOf(Attribute::Force).minus), "Diminuer Force");
    EXPECT_EQ(HelpName(s, controls::ControlsOf(Attribute::Force).value), "Force : 1");
    EXPECT_EQ(HelpName(s, controls::kBalance), "Demi-points restants : 80");
    s.ClickTimes(controls::ControlsOf(Attribute::Force).plus, 2);
    EXPECT_EQ(HelpName(s, controls::ControlsOf(Attribute::Force).value), "Force : 3");
    EXPECT_EQ(HelpName(s, controls::kBalance), "Demi-points restants : 76");
    EXPECT_EQ(HelpName(s, controls::ControlsOf(Attribute::Force).heading), "Force")
        << "the heading without its padding";
    EXPECT_EQ(HelpName(s, controls::ControlsOf(Attribute::PointDeVie).heading), "Point De Vie");

    EXPECT_EQ(HelpName(s, Box(MagicColour::Blanc, 3)), "Blanc, niveau 3");
    EXPECT_EQ(HelpName(s, Box(MagicColour::Bleu, 2)), "Bleu, niveau 2");
    EXPECT_EQ(HelpName(s, Box(MagicColour::Vert, 5)), "Vert, niveau 5");
    EXPECT_EQ(HelpName(s, controls::kColourLabels[1]), "Bleu");
    ASSERT_TRUE(s.Click(Box(MagicColour::Blanc, 1)));
    EXPECT_EQ(HelpName(s, controls::kMagicPoints), "Points de magie restants : 4");
    EXPECT_EQ(HelpFor(s.Model(), Box(MagicColour::Blanc, 1)).description,
              "Décocher rend 1 point de magie et 1 demi-point");
}

// The attack panel's arrows are named by what they change, its figures by what they count,
// and the summary is read as one sentence with the dice as shown.
TEST(ControlHelp, TheAttackPanelSaysWhatItsButtonsChange) {
    Sheet s;
    s.ConfirmRace(controls::RaceOption(Race::Homme));
    ASSERT_TRUE(s.Click(controls::kAttack));
    EXPECT_EQ(HelpName(s, controls::kCountUp), "Augmenter le nombre de dés");
    EXPECT_EQ(HelpName(s, controls::kBonusDown), "Diminuer le bonus");
    EXPECT_EQ(HelpName(s, controls::kAttackCost), "Coût en demi-points : 5");
    EXPECT_EQ(HelpName(s, controls::kSentenceStart),
              "Vous êtes sur le point d'attribuer 1D4 à l'attaque de votre homme.");
    ASSERT_TRUE(s.Click(controls::kBonusUp));
    EXPECT_EQ(HelpName(s, controls::kSentenceStart),
              "Vous êtes sur le point d'attribuer 1D4+1 à l'attaque de votre homme.");
    EXPECT_EQ(HelpFor(s.Model(), controls::kConfirmAttack).toolTip,
              "Coût trop bas : 7 demi-points pour un minimum de 11");
    s.ClickTimes(controls::kFacesUp, 3);  // 1D10+1 at 13
    ASSERT_TRUE(s.Click(controls::kConfirmAttack));
    EXPECT_EQ(HelpName(s, controls::kAttack), "Attaque : 1D10+1");
}

// Every control that takes input on the sheet has something to say, its caption or a name, and
// every button that a rule can turn off carries a tooltip: the twelve attribute buttons, the
// six dice buttons and "Valider".
TEST(ControlHelp, EveryInputControlOfTheSheetIsNamed) {
    Sheet s;
    const model::FormModel& m = s.Model();
    std::vector<std::string> withToolTips;
    for (std::size_t i = 0; i < m.Controls().size(); ++i) {
        const model::ControlId id{static_cast<std::uint16_t>(i)};
        const rules::ControlHelp help = HelpFor(m, id);
        if (!help.toolTip.empty()) withToolTips.emplace_back(m[id].Name());
        const model::ControlKind kind = m[id].Kind();
        if (kind == model::ControlKind::Label || kind == model::ControlKind::Frame) continue;
        EXPECT_FALSE(help.name.empty() && m.Caption(id).empty()) << m[id].Name();
        EXPECT_NE(help.name, "+") << m[id].Name();
    }
    std::sort(withToolTips.begin(), withToolTips.end());
    std::vector<std::string> expected;
    for (const auto& row : controls::kAttributeControls) {
        expected.emplace_back(controls::NameOf(row.minus));
        expected.emplace_back(controls::NameOf(row.plus));
    }
    for (model::ControlId id :
         {controls::kCountUp, controls::kCountDown, controls::kFacesUp, controls::kFacesDown,
          controls::kBonusUp, controls::kBonusDown, controls::kConfirmAttack}) {
        expected.emplace_back(controls::NameOf(id));
    }
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(withToolTips, expected);
}

// The start-up dialog's captions say everything; it gets no help of its own.
TEST(ControlHelp, TheStartUpDialogNeedsNone) {
    session::RecordingHost host;
    rules::shell::Program program{host};
    program.Start();
    const model::FormModel& form1 = *program.Window(model::WindowId::Form1);
    for (std::size_t i = 0; i < form1.Controls().size(); ++i) {
        const rules::ControlHelp help =
            HelpFor(form1, model::ControlId{static_cast<std::uint16_t>(i)});
        EXPECT_TRUE(help.name.empty() && help.description.empty() && help.toolTip.empty());
    }
}

}  // namespace

namespace {

// The button that has the focus says what stands for the player, then what its tooltip and
// the status bar show: the value and the balance on an attribute's buttons, the dice and their
// price on the panel's; then the step and its price, and the race's limit or why it is off.
// A race option says its starting credit.
TEST(ControlHelp, DescriptionsSayWhatStandsAndWhatAPressWouldDo) {
    Sheet s;
    // The captions' own spaces.
    EXPECT_EQ(HelpFor(s.Model(), controls::RaceOption(Race::Elfe)).description,
              "CAPACITE : Sagesse, VICE : Peur, 79 demi-points de départ");
    s.ConfirmRace(controls::RaceOption(Race::Homme));
    ASSERT_TRUE(s.Click(controls::ControlsOf(Attribute::Force).plus));
    EXPECT_EQ(HelpFor(s.Model(), controls::ControlsOf(Attribute::Force).plus).description,
              "Force : 2, 78 demi-points restants\n+1 Force pour 2 demi-points\n"
              "Maximum de la race : 8");
    EXPECT_EQ(HelpFor(s.Model(), controls::ControlsOf(Attribute::Force).minus).description,
              "Force : 2, 78 demi-points restants\n-1 Force, 2 demi-points rendus\n"
              "Minimum de la race : 1");
    EXPECT_EQ(HelpFor(s.Model(), controls::ControlsOf(Attribute::PointDeVie).minus).description,
              "Point De Vie : 1, 78 demi-points restants\n-1 Point De Vie, 4 demi-points rendus\n"
              "Minimum de la race atteint : 1");
    EXPECT_EQ(HelpFor(s.Model(), controls::kSheetFrame).description, "78 demi-points restants");
    ASSERT_TRUE(s.Click(controls::kAttack));
    ASSERT_TRUE(s.Click(controls::kCountUp));
    EXPECT_EQ(HelpFor(s.Model(), controls::kCountUp).description,
              "Attaque : 2D4+0, coût 10 demi-points\n+1 dé\nDe 2 à 3 dés");
    EXPECT_EQ(HelpFor(s.Model(), controls::kFacesDown).description,
              "Attaque : 2D4+0, coût 10 demi-points\nMoins de faces : 20, 12, 10, 8, 6, 4\n"
              "Faces au minimum : 4");
}

// The dice that the panel shows large are read as one text on their first piece, sign and
// bonus always said; the other pieces, and the summary's copies and words, which the summary
// reads whole, are passed over.
TEST(ControlHelp, TheDiceAreReadAsOneText) {
    Sheet s;
    s.ConfirmRace(controls::RaceOption(Race::Homme));
    ASSERT_TRUE(s.Click(controls::kAttack));
    ASSERT_TRUE(s.Click(controls::kFacesUp));
    EXPECT_EQ(HelpName(s, controls::kCount), "Attaque : 1D6+0");
    ASSERT_TRUE(s.Click(controls::kBonusDown));
    ASSERT_TRUE(s.Click(controls::kBonusDown));
    EXPECT_EQ(HelpName(s, controls::kCount), "Attaque : 1D6-2");
    EXPECT_FALSE(HelpFor(s.Model(), controls::kCount).partOfAnother);
    for (model::ControlId piece :
         {controls::kDiceLetter, controls::kFaces, controls::kBonusSign, controls::kBonus,
          controls::kCountCopy, controls::kLetterCopy, controls::kFacesCopy, controls::kSignCopy,
          controls::kBonusCopy, controls::kSentenceMiddle, controls::kRaceWord}) {
        EXPECT_TRUE(HelpFor(s.Model(), piece).partOfAnother) << controls::NameOf(piece);
    }
    EXPECT_FALSE(HelpFor(s.Model(), controls::kSentenceStart).partOfAnother);
}

// The confirmed Fee's attack button says that a fée cannot attack, as tooltip and description;
// another race's says nothing of the kind.
TEST(ControlHelp, TheFeesAttackSaysWhyItIsOff) {
    Sheet fee;
    fee.ConfirmRace(controls::RaceOption(Race::Fee));
    ASSERT_FALSE(fee.Enabled(controls::kAttack));
    EXPECT_EQ(HelpFor(fee.Model(), controls::kAttack).toolTip, "Une fée ne peut pas attaquer");
    EXPECT_EQ(HelpFor(fee.Model(), controls::kAttack).description, "Une fée ne peut pas attaquer");
    Sheet homme;
    homme.ConfirmRace(controls::RaceOption(Race::Homme));
    EXPECT_EQ(HelpFor(homme.Model(), controls::kAttack).toolTip, "");
}

// The sheet is named for what it is, whatever its title; the dialog's title says it all.
TEST(ControlHelp, TheSheetIsNamedForWhatItIs) {
    Sheet s;
    EXPECT_EQ(rules::WindowName(s.Model()), "Fiche de héros");
    EXPECT_EQ(s.Model().Window().Caption(), "Form2");
    session::RecordingHost host;
    rules::shell::Program program{host};
    program.Start();
    EXPECT_EQ(rules::WindowName(*program.Window(model::WindowId::Form1)), "");
}

}  // namespace
