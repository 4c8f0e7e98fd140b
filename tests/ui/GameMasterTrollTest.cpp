// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QMenu>

#include "HeroFixture.h"
#include "MessageAnswerer.h"
#include "forms/SheetControls.h"
#include "hero/HeroCode.h"
#include "hero/HeroFile.h"

namespace ui_test {

namespace controls = forms::form2::controls;
using forms::Attribute;
using forms::Race;
namespace {

using ui::SheetCommand;
using GameMasterTroll = HeroTest;

QMenu* GameMasterMenu(ui::SheetMenu& menu) {
    for (QAction* a : menu.BarMenu(ui::SheetMenuTitle::Hero).actions()) {
        if (a->menu() && a->menu()->actions().contains(&menu.Action(SheetCommand::ConfirmTroll))) {
            return a->menu();
        }
    }
    return nullptr;
}

// The game master's entry is out of a player's way: in a submenu of "Héros", not in the
// context menu, and greyed until the Troll is chosen and while the race is not confirmed.
TEST_F(GameMasterTroll, TheEntryIsTheGameMastersOnly) {
    OpenActiveSheet();
    QMenu* submenu = GameMasterMenu(Menu());
    ASSERT_NE(submenu, nullptr);
    EXPECT_EQ(ui::PlainText(submenu->title().toUtf8().constData()),
              QStringLiteral("Maître du jeu"));
    QAction& entry = Menu().Action(SheetCommand::ConfirmTroll);
    EXPECT_FALSE(Menu().Menu().actions().contains(&entry));
    EXPECT_TRUE(entry.statusTip().contains(QStringLiteral("maître du jeu")));
    Menu().Refresh();
    EXPECT_FALSE(entry.isEnabled());
    MouseClick(controls::RaceOption(Race::Troll));
    Menu().Refresh();
    EXPECT_TRUE(entry.isEnabled());
    MouseClick(controls::RaceOption(Race::Elfe));
    MouseClick(controls::kConfirmRace);
    Menu().Refresh();
    EXPECT_FALSE(entry.isEnabled());
}

// Confirmed by the game master, the Troll is on the sheet as any race a confirmation accepts,
// as a step of the history that undo takes back, redo takes again and the file keeps; the
// sheet's own button still refuses it with its message.
TEST_F(GameMasterTroll, ConfirmsTheTrollAsAStepOfTheHistory) {
    OpenActiveSheet();
    MessageAnswerer user;
    MouseClick(controls::RaceOption(Race::Troll));
    MouseClick(controls::kConfirmRace);
    EXPECT_EQ(user.Answered(), 1);
    EXPECT_FALSE(Sheet().Visible(controls::kSheetFrame));

    answers_->trollConfirmed = false;
    Run(SheetCommand::ConfirmTroll);
    EXPECT_EQ(answers_->trollAsked, 1);
    EXPECT_FALSE(Sheet().Visible(controls::kSheetFrame));
    EXPECT_EQ(front_->Status()->Told(), QStringLiteral("Troll non validé"));

    answers_->trollConfirmed = true;
    Run(SheetCommand::ConfirmTroll);
    EXPECT_EQ(DoneNames(), (std::vector<std::string>{"race Troll", "valider-troll"}));
    EXPECT_TRUE(Widget(controls::kSheetFrame)->isVisible());
    EXPECT_FALSE(Widget(controls::kRaceFrame)->isEnabled());
    EXPECT_TRUE(Widget(controls::kMagicFrame)->isEnabled());
    EXPECT_EQ(Sheet().Caption(controls::kMagicPoints), "5");
    EXPECT_EQ(front_->Status()->Told(), QStringLiteral("Troll validé par le maître du jeu"));
    EXPECT_EQ(hero::EncodeCode(front_->Session().Summary()), "1000-0000-0B8");
    EXPECT_EQ(user.Answered(), 1);

    MouseClick(controls::ControlsOf(Attribute::Force).plus);  // + Force
    const auto built = Records();
    Run(SheetCommand::Undo);
    Run(SheetCommand::Undo);
    EXPECT_FALSE(Widget(controls::kSheetFrame)->isVisible());
    EXPECT_TRUE(Widget(controls::kRaceFrame)->isEnabled());
    Run(SheetCommand::Redo);
    Run(SheetCommand::Redo);
    EXPECT_EQ(Records(), built);

    answers_->savePaths << Path("troll.veldranox");
    Run(SheetCommand::Save);
    Run(SheetCommand::NewHero);
    answers_->openPaths << Path("troll.veldranox");
    Run(SheetCommand::Open);
    EXPECT_EQ(Records(), built);
    EXPECT_EQ(DoneNames(), (std::vector<std::string>{"race Troll", "valider-troll", "plus Force"}));
}

}  // namespace
}  // namespace ui_test
