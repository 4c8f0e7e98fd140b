// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "rules/ControlHelp.h"
#include "session/Sheet.h"

namespace {

using rules::HelpFor;
using session::Sheet;

std::string NameOf(Sheet& s, const char* control) {
    return HelpFor(s.Model(), s.Id(control)).name;
}

// The names a screen reader says follow the records: a value, the balance and a box say their
// figures as they are after each click.
TEST(ControlHelp, NamesSayTheFiguresAsTheyAreNow) {
    Sheet s;
    s.ConfirmRace("Option2");
    EXPECT_EQ(NameOf(s, "Command5"), "Augmenter Force");
    EXPECT_EQ(NameOf(s, "Command4"), "Diminuer Force");
    EXPECT_EQ(NameOf(s, "Label14"), "Force : 1");
    EXPECT_EQ(NameOf(s, "Label12"), "Demi-points restants : 80");
    s.ClickTimes("Command5", 2);
    EXPECT_EQ(NameOf(s, "Label14"), "Force : 3");
    EXPECT_EQ(NameOf(s, "Label12"), "Demi-points restants : 76");
    EXPECT_EQ(NameOf(s, "Label5"), "Force") << "the heading without its padding";
    EXPECT_EQ(NameOf(s, "Label4"), "Point De Vie");

    EXPECT_EQ(NameOf(s, "Check3"), "Blanc, niveau 3");
    EXPECT_EQ(NameOf(s, "Check7"), "Bleu, niveau 2");
    EXPECT_EQ(NameOf(s, "Check25"), "Vert, niveau 5");
    EXPECT_EQ(NameOf(s, "Label33"), "Bleu");
    ASSERT_TRUE(s.Click("Check1"));
    EXPECT_EQ(NameOf(s, "LabelM"), "Points de magie restants : 4");
    EXPECT_EQ(HelpFor(s.Model(), s.Id("Check1")).description,
              "Décocher rend 1 point de magie et 1 demi-point");
}

// The attack panel's arrows are named by what they change, its figures by what they count,
// and the summary is read as one sentence with the dice as shown.
TEST(ControlHelp, TheAttackPanelSaysWhatItsButtonsChange) {
    Sheet s;
    s.ConfirmRace("Option2");
    ASSERT_TRUE(s.Click("Command13"));
    EXPECT_EQ(NameOf(s, "Command17"), "Augmenter le nombre de dés");
    EXPECT_EQ(NameOf(s, "Command22"), "Diminuer le bonus");
    EXPECT_EQ(NameOf(s, "Label52"), "Coût en demi-points : 5");
    EXPECT_EQ(NameOf(s, "Label41"),
              "Vous êtes sur le point d'attribuer 1D4 à l'attaque de votre homme.");
    ASSERT_TRUE(s.Click("Command21"));
    EXPECT_EQ(NameOf(s, "Label41"),
              "Vous êtes sur le point d'attribuer 1D4+1 à l'attaque de votre homme.");
    EXPECT_EQ(HelpFor(s.Model(), s.Id("Command23")).toolTip,
              "Coût trop bas : 7 demi-points pour un minimum de 11");
    s.ClickTimes("Command19", 3);  // 1D10+1 at 13
    ASSERT_TRUE(s.Click("Command23"));
    EXPECT_EQ(NameOf(s, "Command13"), "Attaque : 1D10+1");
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
    EXPECT_EQ(withToolTips,
              (std::vector<std::string>{"Command10", "Command11", "Command12", "Command17",
                                        "Command18", "Command19", "Command2", "Command20",
                                        "Command21", "Command22", "Command23", "Command25",
                                        "Command3", "Command4", "Command5", "Command6",
                                        "Command7", "Command8", "Command9"}));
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
    EXPECT_EQ(HelpFor(s.Model(), s.Id("Option6")).description,
              "CAPACITE : Sagesse, VICE : Peur, 79 demi-points de départ");
    s.ConfirmRace("Option2");
    ASSERT_TRUE(s.Click("Command5"));
    EXPECT_EQ(HelpFor(s.Model(), s.Id("Command5")).description,
              "Force : 2, 78 demi-points restants\n+1 Force pour 2 demi-points\n"
              "Maximum de la race : 8");
    EXPECT_EQ(HelpFor(s.Model(), s.Id("Command4")).description,
              "Force : 2, 78 demi-points restants\n-1 Force, 2 demi-points rendus\n"
              "Minimum de la race : 1");
    EXPECT_EQ(HelpFor(s.Model(), s.Id("Command2")).description,
              "Point De Vie : 1, 78 demi-points restants\n-1 Point De Vie, 4 demi-points rendus\n"
              "Minimum de la race atteint : 1");
    EXPECT_EQ(HelpFor(s.Model(), s.Id("Frame2")).description, "78 demi-points restants");
    ASSERT_TRUE(s.Click("Command13"));
    ASSERT_TRUE(s.Click("Command17"));
    EXPECT_EQ(HelpFor(s.Model(), s.Id("Command17")).description,
              "Attaque : 2D4+0, coût 10 demi-points\n+1 dé\nDe 2 à 3 dés");
    EXPECT_EQ(HelpFor(s.Model(), s.Id("Command20")).description,
              "Attaque : 2D4+0, coût 10 demi-points\nMoins de faces : 20, 12, 10, 8, 6, 4\nFaces au minimum : 4");
}

// The dice that the panel shows large are read as one text on their first piece, sign and
// bonus always said; the other pieces, and the summary's copies and words, which the summary
// reads whole, are passed over.
TEST(ControlHelp, TheDiceAreReadAsOneText) {
    Sheet s;
    s.ConfirmRace("Option2");
    ASSERT_TRUE(s.Click("Command13"));
    ASSERT_TRUE(s.Click("Command19"));
    EXPECT_EQ(NameOf(s, "Label38"), "Attaque : 1D6+0");
    ASSERT_TRUE(s.Click("Command22"));
    ASSERT_TRUE(s.Click("Command22"));
    EXPECT_EQ(NameOf(s, "Label38"), "Attaque : 1D6-2");
    EXPECT_FALSE(HelpFor(s.Model(), s.Id("Label38")).partOfAnother);
    for (const char* piece : {"Label39", "Label40", "Label42", "Label43", "Label44", "Label45",
                              "Label46", "Label49", "Label50", "Label47", "Label48"}) {
        EXPECT_TRUE(HelpFor(s.Model(), s.Id(piece)).partOfAnother) << piece;
    }
    EXPECT_FALSE(HelpFor(s.Model(), s.Id("Label41")).partOfAnother);
}

// The confirmed Fee's attack button says that a fée cannot attack, as tooltip and description;
// another race's says nothing of the kind.
TEST(ControlHelp, TheFeesAttackSaysWhyItIsOff) {
    Sheet fee;
    fee.ConfirmRace("Option8");
    ASSERT_FALSE(fee.Enabled("Command13"));
    EXPECT_EQ(HelpFor(fee.Model(), fee.Id("Command13")).toolTip, "Une fée ne peut pas attaquer");
    EXPECT_EQ(HelpFor(fee.Model(), fee.Id("Command13")).description,
              "Une fée ne peut pas attaquer");
    Sheet homme;
    homme.ConfirmRace("Option2");
    EXPECT_EQ(HelpFor(homme.Model(), homme.Id("Command13")).toolTip, "");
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
