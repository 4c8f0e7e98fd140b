#include <gtest/gtest.h>

#include <string>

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
    EXPECT_EQ(NameOf(s, "Label14"), "Force : 1");
    EXPECT_EQ(NameOf(s, "Label12"), "Demi-points restants : 80");
    s.ClickTimes("Command5", 2);
    EXPECT_EQ(NameOf(s, "Label14"), "Force : 3");
    EXPECT_EQ(NameOf(s, "Label12"), "Demi-points restants : 76");
    EXPECT_EQ(NameOf(s, "Label5"), "Force") << "the heading without its padding";
    EXPECT_EQ(NameOf(s, "Label4"), "Point De Vie");

    EXPECT_EQ(NameOf(s, "Check3"), "Blanc, niveau 3");
    EXPECT_EQ(NameOf(s, "Check7"), "Bleu, niveau 2");
    EXPECT_EQ(NameOf(s, "Check25"), "Vert, niveau 5");
    EXPECT_EQ(NameOf(s, "Label33"), "Bleu");
    ASSERT_TRUE(s.Click("Check1"));
    EXPECT_EQ(NameOf(s, "LabelM"), "Points de magie restants : 4");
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
    EXPECT_EQ(NameOf(s, "Label52"), "Coût en demi-points : 5");
    EXPECT_EQ(NameOf(s, "Label41"),
              "Vous êtes sur le point d'attribuer 1D4 à l'attaque de votre homme.");
    ASSERT_TRUE(s.Click("Command21"));
    EXPECT_EQ(NameOf(s, "Label41"),
              "Vous êtes sur le point d'attribuer 1D4+1 à l'attaque de votre homme.");
    EXPECT_EQ(HelpFor(s.Model(), s.Id("Command23")).toolTip,
              "Coût trop bas : 7 demi-points pour un minimum de 11");
    s.ClickTimes("Command19", 3);  // 1D10+1 at 13
    ASSERT_TRUE(s.Click("Command23"));
    EXPECT_EQ(NameOf(s, "Command13"), "Attaque : 1D10+1");
}

// Every control that takes input on the sheet has something to say, its caption or a name, and
// only the twelve attribute buttons and "Valider" carry a tooltip.
TEST(ControlHelp, EveryInputControlOfTheSheetIsNamed) {
    Sheet s;
    const model::FormModel& m = s.Model();
    int toolTips = 0;
    for (std::size_t i = 0; i < m.Controls().size(); ++i) {
        const model::ControlId id{static_cast<std::uint16_t>(i)};
        const rules::ControlHelp help = HelpFor(m, id);
        if (!help.toolTip.empty()) ++toolTips;
        const model::ControlKind kind = m[id].Kind();
        if (kind == model::ControlKind::Label || kind == model::ControlKind::Frame) continue;
        EXPECT_FALSE(help.name.empty() && m.Caption(id).empty()) << m[id].Name();
        EXPECT_NE(help.name, "+") << m[id].Name();
    }
    EXPECT_EQ(toolTips, 13);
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
