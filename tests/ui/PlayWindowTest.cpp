// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAccessible>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>

#include <nlohmann/json.hpp>

#include "HeroFixture.h"
#include "hero/HeroCode.h"
#include "ui/PlayWindow.h"
#include "ui/SheetStatus.h"

namespace ui_test {
namespace {

using ui::SheetCommand;

class PlayWindowTest : public HeroTest {
protected:
    hero::HeroSession& Session() { return front_->Session(); }
    // The finished Elfe of the players' guide: Point De Vie 4, an attack of 1D12+3.
    void LoadElfe() {
        answers_->codes << QStringLiteral("1B8D-1BG6-WX9");
        Run(SheetCommand::LoadCode);
    }
    ui::PlayWindow& Play() {
        Type(QKeySequence(Qt::Key_F5));
        ui::PlayWindow* play = front_->Play();
        if (!play) throw std::runtime_error("F5 opened no play window");
        play->activateWindow();
        if (!QTest::qWaitFor([play] { return QApplication::activeWindow() == play; })) {
            throw std::runtime_error("the play window is not active");
        }
        return *play;
    }
    static void Keys(QWidget& w, const QKeySequence& keys) { QTest::keySequence(&w, keys); }
    // The play that the kept copy of the hero holds, as its file writes it.
    nlohmann::json KeptPlay() {
        front_->Recent().Flush();
        const QByteArray bytes = Contents(front_->Recent().Current());
        const auto file = nlohmann::json::parse(bytes.toStdString(), nullptr, false);
        return file.is_object() && file.contains("play") ? file["play"] : nlohmann::json();
    }
};

// "Jouer…" is for a finished hero: greyed, with the reason on its tip, while the hero is not,
// and F5 then opens nothing.
TEST_F(PlayWindowTest, UnfinishedHeroIsNotPlayedAndTheEntrySaysWhy) {
    OpenActiveSheet();
    BuildElfe();
    Menu().Refresh();
    QAction& entry = Menu().Action(SheetCommand::Play);
    EXPECT_FALSE(entry.isEnabled());
    EXPECT_TRUE(entry.toolTip().startsWith(QStringLiteral("le héros n'est pas terminé\u00a0: ")))
        << entry.toolTip().toStdString();
    EXPECT_TRUE(entry.statusTip().contains(QStringLiteral("demi-points à dépenser")));
    Type(QKeySequence(Qt::Key_F5));
    EXPECT_EQ(front_->Play(), nullptr);
    LoadElfe();
    EXPECT_TRUE(entry.isEnabled());
    EXPECT_EQ(entry.toolTip(), QStringLiteral("Jouer…"));
}

// Hit points from full, lost and gained by the buttons and typed; each change one step, told
// once in the window, kept among the kept heroes; Ctrl+Z and Ctrl+Y in the window take it back
// and again; the sheet, its code and its demi-points never move.
TEST_F(PlayWindowTest, HitPointsAreOneStepEachToldKeptUndoneAndRedone) {
    OpenActiveSheet();
    LoadElfe();
    const auto records = Records();
    const auto code = hero::EncodeCode(Session().Summary());
    const QString sheetTold = front_->Status()->Told();
    ui::PlayWindow& play = Play();
    EXPECT_EQ(play.Hero().text(), QStringLiteral("Héros sans nom — Elfe — Attaque\u00a0: 1D12+3"));
    EXPECT_EQ(play.HitPoints().value(), 4);
    EXPECT_EQ(play.HitPoints().maximum(), 4);
    EXPECT_FALSE(play.Gain().isEnabled());

    play.Lose().click();
    // A screen reader hears the news from the window's own notification.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return play.News().Said() == QStringLiteral("Points de vie\u00a0: 3 sur 4");
    })) << play.News().Said().toStdString();
    play.Lose().click();
    EXPECT_EQ(Session().HitPoints(), 2);
    EXPECT_EQ(play.HitPoints().value(), 2);
    EXPECT_EQ(play.Status().Told(), QStringLiteral("Points de vie\u00a0: 2 sur 4"));
    EXPECT_EQ(KeptPlay()["hitPoints"], 2);

    // Typed: one step for the whole number, whatever its digits.
    play.HitPoints().setFocus();
    play.HitPoints().selectAll();
    QTest::keyClicks(&play.HitPoints(), QStringLiteral("1"));
    EXPECT_EQ(Session().HitPoints(), 2) << "a digit typed was a step";
    QTest::keyClick(&play.HitPoints(), Qt::Key_Return);
    EXPECT_EQ(Session().HitPoints(), 1);

    Keys(play.HitPoints(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(Session().HitPoints(), 2);
    EXPECT_EQ(play.HitPoints().value(), 2);
    EXPECT_EQ(play.Status().Told(), QStringLiteral("Annulé\u00a0: points de vie"));
    Keys(play.Lose(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    Keys(play.Lose(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(play.HitPoints().value(), 4);
    Keys(play.Lose(), QKeySequence(Qt::CTRL | Qt::Key_Y));
    EXPECT_EQ(play.HitPoints().value(), 3);
    EXPECT_EQ(play.Status().Told(), QStringLiteral("Rétabli\u00a0: points de vie"));
    // Told once, in the window the player is in: the sheet's bar said nothing of it.
    EXPECT_EQ(front_->Status()->Told(), sheetTold);
    EXPECT_EQ(Records(), records);
    EXPECT_EQ(hero::EncodeCode(Session().Summary()), code);
    EXPECT_EQ(Session().Summary().demiPoints, 0);
}

// The notifications the play window shows now, by their words.
QStringList PlayNewsOf(const QWidget& window) {
    QStringList said;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (!w->isVisible()) continue;
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
        if (face && face->role() == QAccessible::Notification)
            said << face->text(QAccessible::Name);
    }
    return said;
}

// What the play window's bar tells, a screen reader hears: each change is a notification of
// its own in that window, once, in order, while the focus stays where it is.
TEST_F(PlayWindowTest, EachChangeToldInTheBarIsSpokenOnce) {
    OpenActiveSheet();
    LoadElfe();
    ui::PlayWindow& play = Play();
    play.Lose().setFocus();
    play.Lose().click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !PlayNewsOf(play).isEmpty(); }, 4000));
    play.Lose().click();
    Keys(play.Lose(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    const QStringList expected{QStringLiteral("Points de vie\u00a0: 3 sur 4"),
                               QStringLiteral("Points de vie\u00a0: 2 sur 4"),
                               QStringLiteral("Annulé\u00a0: points de vie")};
    ASSERT_TRUE(QTest::qWaitFor([&] { return PlayNewsOf(play).size() >= 3; }, 4000));
    QTest::qWait(50);
    EXPECT_EQ(PlayNewsOf(play), expected);
    EXPECT_TRUE(play.Lose().hasFocus());
}

// The purse and experience, the gear added, changed, moved and removed, the journal newest
// first, and the attack rolled into it by Ctrl+R.
TEST_F(PlayWindowTest, PurseGearAndJournal) {
    OpenActiveSheet();
    LoadElfe();
    ui::PlayWindow& play = Play();
    play.Purse().setValue(42);
    play.Experience().setValue(300);
    EXPECT_EQ(Session().Play().purse, 42);
    EXPECT_EQ(play.Status().Told(), QStringLiteral("Expérience\u00a0: 300"));

    for (const char* line : {"Arc elfique", "Corde", "Lampe"}) {
        play.GearLine().setText(QString::fromUtf8(line));
        QTest::keyClick(&play.GearLine(), Qt::Key_Return);
    }
    EXPECT_EQ(play.Status().Told(), QStringLiteral("Équipement\u00a0: «\u00a0Lampe\u00a0» ajouté"));
    play.GearUp().click();  // the line just added is the one chosen
    EXPECT_EQ(Session().Play().gear, (std::vector<std::string>{"Arc elfique", "Lampe", "Corde"}));
    play.Gear().setCurrentRow(0);
    EXPECT_EQ(play.GearLine().text(), QStringLiteral("Arc elfique"));
    play.GearLine().setText(QStringLiteral("Arc long"));
    play.EditGear().click();
    play.Gear().setCurrentRow(2);
    play.RemoveGear().click();
    EXPECT_EQ(Session().Play().gear, (std::vector<std::string>{"Arc long", "Lampe"}));
    ASSERT_EQ(play.Gear().count(), 2);
    EXPECT_EQ(play.Gear().item(0)->text(), QStringLiteral("Arc long"));
    // A line the hero cannot keep is refused with the reason, and nothing changes.
    play.GearLine().setText(QStringLiteral("   "));
    play.AddGear().click();
    EXPECT_EQ(play.Status().Told(), QStringLiteral("Refusé\u00a0: la ligne d'équipement est vide"));
    EXPECT_EQ(Session().Play().gear.size(), 2u);

    play.JournalLine().setText(QStringLiteral("Partie du 31 décembre\u00a0: le pont de Vorn"));
    play.Write().click();
    Keys(play.Journal(), QKeySequence(Qt::CTRL | Qt::Key_R));
    ASSERT_EQ(play.Journal().count(), 2);
    const QRegularExpression rolled(
        QStringLiteral("^.* — Jet d'attaque 1D12\\+3\u00a0: \\d+ \\+ 3 = \\d+$"));
    EXPECT_TRUE(rolled.match(play.Journal().item(0)->text()).hasMatch())
        << play.Journal().item(0)->text().toStdString();
    EXPECT_TRUE(play.Journal().item(1)->text().endsWith(QStringLiteral("le pont de Vorn")));
    EXPECT_EQ(KeptPlay()["journal"].size(), 2u);
    // Undone from the sheet's own menu, the window follows.
    Run(SheetCommand::Undo);
    EXPECT_EQ(play.Journal().count(), 1);
}

// Lines typed one after the other, as at the table: each Enter adds the line typed, and the
// field is empty again for the next one, though the line just added is the one chosen.
TEST_F(PlayWindowTest, GearLinesTypedOneAfterAnother) {
    OpenActiveSheet();
    LoadElfe();
    ui::PlayWindow& play = Play();
    play.GearLine().setFocus();
    for (const char* line : {"Arc elfique", "Corde", "Lampe"}) {
        QTest::keyClicks(&play.GearLine(), QString::fromUtf8(line));
        QTest::keyClick(&play.GearLine(), Qt::Key_Return);
        EXPECT_EQ(play.GearLine().text(), QString()) << line;
    }
    EXPECT_EQ(Session().Play().gear, (std::vector<std::string>{"Arc elfique", "Corde", "Lampe"}));
    EXPECT_EQ(play.Gear().currentRow(), 2);
    // A line chosen by the player still comes into the field, to be changed there.
    play.Gear().setCurrentRow(0);
    EXPECT_EQ(play.GearLine().text(), QStringLiteral("Arc elfique"));
}

// The field shows the line chosen, whatever chose it: the player's click, or the list moving
// under it as a line is removed, put back by an undo and removed again by a redo. What the
// player types there stays while nothing else is chosen.
TEST_F(PlayWindowTest, TheGearFieldFollowsTheLineChosen) {
    OpenActiveSheet();
    LoadElfe();
    ui::PlayWindow& play = Play();
    for (const char* line : {"Arc elfique", "Corde", "Lampe"}) {
        play.GearLine().setText(QString::fromUtf8(line));
        QTest::keyClick(&play.GearLine(), Qt::Key_Return);
    }
    const auto field = [&play] { return play.GearLine().text().toStdString(); };
    const auto chosen = [&play] {
        const QListWidgetItem* item = play.Gear().currentItem();
        return item ? item->text().toStdString() : std::string("(none)");
    };
    play.Gear().setCurrentRow(1);
    ASSERT_EQ(field(), "Corde");
    play.RemoveGear().click();
    EXPECT_EQ(chosen(), "Lampe");
    EXPECT_EQ(field(), "Lampe");
    Keys(play.Gear(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    ASSERT_EQ(Session().Play().gear.size(), 3u);
    EXPECT_EQ(chosen(), "Corde");
    EXPECT_EQ(field(), "Corde");
    Keys(play.Gear(), QKeySequence(Qt::CTRL | Qt::Key_Y));
    ASSERT_EQ(Session().Play().gear.size(), 2u);
    EXPECT_EQ(field(), "Lampe");
    play.RemoveGear().click();  // the last line: the one before it is chosen
    EXPECT_EQ(chosen(), "Arc elfique");
    EXPECT_EQ(field(), "Arc elfique");
    play.RemoveGear().click();  // nothing left to choose
    EXPECT_EQ(chosen(), "(none)");
    EXPECT_EQ(field(), "");

    Keys(play.Gear(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    play.Gear().setCurrentRow(0);
    play.GearLine().setText(QStringLiteral("Arc long"));
    play.Purse().setValue(12);
    play.GearUp().setFocus();
    EXPECT_EQ(field(), "Arc long") << "a change elsewhere leaves what is typed";
}

// Another hero opened while the window is open: the window shows its journal, even when it
// holds as many entries as the one it replaced.
TEST_F(PlayWindowTest, TheJournalShownIsTheHeroOpened) {
    OpenActiveSheet();
    LoadElfe();
    ui::PlayWindow& play = Play();
    play.JournalLine().setText(QStringLiteral("Le pont de Vorn"));
    play.Write().click();
    answers_->savePaths << Path("vorn.veldranox");
    Run(SheetCommand::Save);
    Run(SheetCommand::Undo);
    play.JournalLine().setText(QStringLiteral("La tour d'Ebral"));
    play.Write().click();
    ASSERT_EQ(play.Journal().count(), 1);
    answers_->openPaths << Path("vorn.veldranox");
    Run(SheetCommand::Open);
    ASSERT_EQ(Session().Play().journal.size(), 1u);
    ASSERT_EQ(Session().Play().journal[0].text, "Le pont de Vorn");
    ASSERT_EQ(play.Journal().count(), 1);
    EXPECT_TRUE(play.Journal().item(0)->text().endsWith(QStringLiteral("Le pont de Vorn")))
        << play.Journal().item(0)->text().toStdString();
}

// The window opens whole on a small screen of 1024 x 600, its title bar with it, and keeps its
// width whatever its status bar tells: a line of 500 characters added does not widen it.
TEST_F(PlayWindowTest, FitsASmallScreenAndKeepsItsWidth) {
    OpenActiveSheet();
    LoadElfe();
    ui::PlayWindow& play = Play();
    const QRect small(0, 0, 1024, 600);
    play.FitInto(small);
    EXPECT_LE(play.width(), small.width());
    EXPECT_LE(play.height() + ui::PlayWindow::kFrameAllowance.height(), small.height());
    EXPECT_GE(play.height(), play.minimumSizeHint().height());
    EXPECT_LE(play.minimumSizeHint().width() + ui::PlayWindow::kFrameAllowance.width(),
              small.width());

    const int width = play.width();
    const QString line(500, QLatin1Char('x'));
    play.GearLine().setText(line);
    play.AddGear().click();
    ASSERT_EQ(play.Gear().count(), 1);
    EXPECT_TRUE(play.Status().Told().contains(line));
    QCoreApplication::processEvents();
    EXPECT_EQ(play.width(), width);
    EXPECT_LE(play.minimumSizeHint().width(), width);
}

// Ctrl+S in the window saves the hero with its play, as "Enregistrer" does, and says so there.
TEST_F(PlayWindowTest, CtrlSInTheWindowSavesTheHero) {
    OpenActiveSheet();
    LoadElfe();
    ui::PlayWindow& play = Play();
    play.Lose().click();
    const QString path = Path("Aelis.veldranox");
    answers_->savePaths << path;
    Keys(play.Lose(), QKeySequence(Qt::CTRL | Qt::Key_S));
    ASSERT_TRUE(QFile::exists(path));
    const auto file = nlohmann::json::parse(Contents(path).toStdString(), nullptr, false);
    ASSERT_TRUE(file.is_object() && file.contains("play"));
    EXPECT_EQ(file["play"]["hitPoints"], 3);
    EXPECT_FALSE(Session().Unsaved());
    EXPECT_EQ(play.Status().Told(),
              QStringLiteral("Héros enregistré dans «\u00a0Aelis.veldranox\u00a0»"));
}

// Space pressed again and again on a button that its own press greys: the focus goes to what
// the button acts on, where Space does nothing, and never on to the button that undoes it.
TEST_F(PlayWindowTest, AButtonGreyedByItsOwnPressHandsTheFocusToWhatItActsOn) {
    OpenActiveSheet();
    LoadElfe();
    ui::PlayWindow& play = Play();
    const auto pressSpace = [](int times) {
        for (int i = 0; i < times; ++i) {
            QWidget* focused = QApplication::focusWidget();
            ASSERT_NE(focused, nullptr);
            QTest::keyClick(focused, Qt::Key_Space);
        }
    };
    play.Lose().setFocus();
    pressSpace(6);
    EXPECT_EQ(Session().HitPoints(), 0);
    EXPECT_EQ(QApplication::focusWidget(), &play.HitPoints());
    play.Gain().setFocus();
    pressSpace(6);
    EXPECT_EQ(Session().HitPoints(), 4);
    EXPECT_EQ(QApplication::focusWidget(), &play.HitPoints());

    for (const char* line : {"Arc elfique", "Corde", "Lampe"}) {
        play.GearLine().setText(QString::fromUtf8(line));
        play.AddGear().click();
    }
    play.GearUp().setFocus();
    pressSpace(4);
    EXPECT_EQ(Session().Play().gear, (std::vector<std::string>{"Lampe", "Arc elfique", "Corde"}));
    EXPECT_EQ(QApplication::focusWidget(), &play.Gear());
    play.Gear().setCurrentRow(0);
    play.GearDown().setFocus();
    pressSpace(4);
    EXPECT_EQ(Session().Play().gear, (std::vector<std::string>{"Arc elfique", "Corde", "Lampe"}));
    EXPECT_EQ(QApplication::focusWidget(), &play.Gear());
    play.RemoveGear().setFocus();
    pressSpace(4);
    EXPECT_TRUE(Session().Play().gear.empty());
    EXPECT_EQ(QApplication::focusWidget(), &play.Gear());
}

// Ctrl+Z and Ctrl+Y in the window go through the steps of play only: pressed once too often,
// they do not reach into the build, which stays as it was; the sheet's own undo still does.
TEST_F(PlayWindowTest, UndoInTheWindowNeverReachesTheBuild) {
    OpenActiveSheet();
    LoadElfe();
    const auto records = Records();
    ui::PlayWindow& play = Play();
    play.Lose().click();
    Keys(play.Lose(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(Session().HitPoints(), 4);
    Keys(play.Lose(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(Records(), records);
    EXPECT_TRUE(Session().Summary().finished);
    EXPECT_EQ(play.Status().Told(),
              QStringLiteral("Rien à annuler en jeu\u00a0: «\u00a0%1\u00a0» s'annule sur la fiche")
                  .arg(QString::fromUtf8(Session().UndoSaid().data(),
                                         static_cast<qsizetype>(Session().UndoSaid().size()))));

    Run(SheetCommand::Undo);  // the build's last action, from the sheet
    ASSERT_NE(Records(), records);
    Keys(play.Lose(), QKeySequence(Qt::CTRL | Qt::Key_Y));
    EXPECT_NE(Records(), records);
    EXPECT_TRUE(play.Status().Told().startsWith(QStringLiteral("Rien à rétablir en jeu\u00a0: ")))
        << play.Status().Told().toStdString();
    Run(SheetCommand::Redo);
    EXPECT_EQ(Records(), records);
    Keys(play.Lose(), QKeySequence(Qt::CTRL | Qt::Key_Y));
    EXPECT_EQ(Session().HitPoints(), 3);
    EXPECT_EQ(play.Status().Told(), QStringLiteral("Rétabli\u00a0: points de vie"));
}

// The gear and the journal, empty, have no line to show the focus on: each shows it by its
// own frame in the highlight colour, as the kept heroes' table does.
TEST_F(PlayWindowTest, AnEmptyListShowsItsFocus) {
    OpenActiveSheet();
    LoadElfe();
    ui::PlayWindow& play = Play();
    for (QListWidget* list : {&play.Gear(), &play.Journal()}) {
        SCOPED_TRACE(list->accessibleName().toStdString());
        ASSERT_EQ(list->count(), 0);
        list->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return list->hasFocus(); }));
        const QImage drawn = list->grab().toImage();
        const QColor highlight = list->palette().color(QPalette::Highlight);
        EXPECT_EQ(drawn.pixelColor(0, drawn.height() / 2), highlight);
        EXPECT_EQ(drawn.pixelColor(drawn.width() / 2, drawn.height() - 1), highlight);
    }
}

// A hero undone on the sheet to unfinished while the window is open: the window says why and
// greys its controls; redone, it plays again.
TEST_F(PlayWindowTest, WindowGreysWhenTheHeroIsNoLongerFinished) {
    OpenActiveSheet();
    LoadElfe();
    ui::PlayWindow& play = Play();
    Run(SheetCommand::Undo);
    EXPECT_TRUE(play.Why().text().startsWith(QStringLiteral("Ce héros ne peut pas être joué")));
    EXPECT_FALSE(play.Lose().isEnabled() && play.Lose().isEnabledTo(&play));
    EXPECT_FALSE(play.Purse().isEnabledTo(&play));
    Run(SheetCommand::Redo);
    EXPECT_TRUE(play.Purse().isEnabledTo(&play));
    EXPECT_TRUE(play.Why().isHidden());
}

}  // namespace
}  // namespace ui_test
