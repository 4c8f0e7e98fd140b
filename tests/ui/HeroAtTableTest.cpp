// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "HeroFixture.h"
#include "ui/SheetStatus.h"

namespace ui_test {
namespace {

using ui::SheetCommand;

class HeroAtTable : public HeroTest {
protected:
    ui::SheetStatus& Status() { return *front_->Status(); }
    hero::HeroSession& Session() { return front_->Session(); }
};

// F2 names the hero and the status bar says so and shows the name; the name is the file's
// name a first save suggests; Ctrl+Z takes it back whole and says what it undid.
TEST_F(HeroAtTable, NameByF2IsShownSuggestedAndUndone) {
    OpenActiveSheet();
    BuildElfe();
    answers_->names = {std::string("Aëlys")};
    Type(QKeySequence(Qt::Key_F2));
    EXPECT_EQ(Session().Name(), "Aëlys");
    EXPECT_EQ(Status().Told(), QStringLiteral("Nom du héros\u00a0: Aëlys"));
    EXPECT_TRUE(Status().HeroState().contains(QStringLiteral("Aëlys")))
        << Status().HeroState().toStdString();

    Run(SheetCommand::Save);  // the player gives up the file dialog
    ASSERT_EQ(answers_->suggested.size(), 1);
    EXPECT_EQ(answers_->suggested.front(), QStringLiteral("Aëlys.veldranox"));

    const auto records = Records();
    Type(QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(Session().Name(), "");
    EXPECT_EQ(Status().Told(), QStringLiteral("Annulé\u00a0: nom du héros"));
    EXPECT_EQ(Records(), records) << "undoing the name changed the sheet";
    Type(QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_NE(Records(), records) << "the second undo takes back the sheet's last action";
}

// The notes come whole from their dialog, one step of the history; a dialog given up
// changes nothing.
TEST_F(HeroAtTable, NotesAreOneStepAndGivingUpChangesNothing) {
    OpenActiveSheet();
    BuildElfe();
    const std::size_t actions = Session().Done().size();
    answers_->notes = {std::string("Doit 3 pièces.\nArc court"), std::nullopt};
    Run(SheetCommand::Notes);
    EXPECT_EQ(Session().Notes(), "Doit 3 pièces.\nArc court");
    Run(SheetCommand::Notes);
    EXPECT_EQ(Session().Notes(), "Doit 3 pièces.\nArc court");
    EXPECT_EQ(Status().Told(), QStringLiteral("Notes du héros inchangées"));
    Run(SheetCommand::Undo);
    EXPECT_EQ(Session().Notes(), "");
    EXPECT_EQ(Session().Done().size(), actions);
    Run(SheetCommand::Redo);
    EXPECT_EQ(Session().Notes(), "Doit 3 pièces.\nArc court");
}

// "Lancer l'attaque" is greyed while no attack is bought; with one, Ctrl+R throws it and the
// status bar says the dice, each face, the bonus and the total; the hero does not change.
TEST_F(HeroAtTable, RollOfTheBoughtAttackIsToldAndChangesNothing) {
    OpenActiveSheet();
    BuildElfe();
    Menu().Refresh();
    EXPECT_FALSE(Menu().Action(SheetCommand::RollAttack).isEnabled());
    answers_->codes << QStringLiteral("1B8D-1BG6-WX9");  // the Elfe of 1D12+3
    Run(SheetCommand::LoadCode);
    Menu().Refresh();
    ASSERT_TRUE(Menu().Action(SheetCommand::RollAttack).isEnabled());
    const std::uint64_t revision = Session().Revision();
    const QRegularExpression said(QStringLiteral("^1D12\\+3\u00a0: (\\d+) \\+ 3 = (\\d+)$"));
    for (int i = 0; i < 60; ++i) {
        Type(QKeySequence(Qt::CTRL | Qt::Key_R));
        const auto match = said.match(Status().Told());
        ASSERT_TRUE(match.hasMatch()) << Status().Told().toStdString();
        const int face = match.captured(1).toInt();
        EXPECT_GE(face, 1);
        EXPECT_LE(face, 12);
        EXPECT_EQ(match.captured(2).toInt(), face + 3);
    }
    EXPECT_EQ(Session().Revision(), revision) << "a roll changed the hero";
}

}  // namespace
}  // namespace ui_test
