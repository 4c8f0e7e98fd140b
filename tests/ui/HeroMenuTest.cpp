// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTest>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "HeroFixture.h"
#include "MessageAnswerer.h"
#include "forms/SheetControls.h"
#include "forms/StartupControls.h"
#include "ui/SheetCommandTable.h"

namespace ui_test {

namespace controls = forms::form2::controls;
using forms::Attribute;
using forms::Race;
namespace {

using ui::SheetCommand;

// The menu's texts in order, as the player reads them: without the letters' marks, and a
// separator as "-".
QStringList Shown(const QMenu& menu) {
    QStringList texts;
    for (const QAction* a : menu.actions()) {
        QString text = a->isSeparator() ? QStringLiteral("-") : a->text();
        texts << text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    }
    return texts;
}

using HeroMenuTest = HeroTest;

// A command added to the menus without a row in the commands' table would be greyed for ever,
// its shortcut dead.
TEST(SheetCommandTableTest, EveryEntryHasARow) {
    for (const ui::SheetEntry& entry : ui::SheetEntries()) {
        EXPECT_TRUE(ui::SheetCommandTable::Carries(entry.command)) << entry.text;
    }
}

// The entries come in this order, each with its shortcuts, shown in the menu in French.
TEST_F(HeroMenuTest, EntriesShowTheirShortcuts) {
    OpenActiveSheet();
    EXPECT_EQ(Shown(Menu().Menu()), (QStringList{"Annuler",
                                                 "Rétablir",
                                                 "-",
                                                 "Nouveau héros",
                                                 "Ouvrir…",
                                                 "Héros récents",
                                                 "Tous les héros…",
                                                 "-",
                                                 "Enregistrer",
                                                 "Enregistrer sous…",
                                                 "-",
                                                 "Imprimer…",
                                                 "Exporter en PDF…",
                                                 "Exporter…",
                                                 "Copier la fiche",
                                                 "Copier pour la discussion",
                                                 "-",
                                                 "Copier le code du héros",
                                                 "Charger un code…",
                                                 "-",
                                                 "Nom du héros…",
                                                 "Notes…",
                                                 "-",
                                                 "Lancer l'attaque",
                                                 "Derniers jets…",
                                                 "-",
                                                 "Jouer…"}));
    const struct {
        SheetCommand command;
        QList<QKeySequence> keys;
    } expected[] = {
        {SheetCommand::Undo, {QKeySequence(QStringLiteral("Ctrl+Z"))}},
        {SheetCommand::Redo,
         {QKeySequence(QStringLiteral("Ctrl+Shift+Z")), QKeySequence(QStringLiteral("Ctrl+Y"))}},
        {SheetCommand::NewHero, {QKeySequence(QStringLiteral("Ctrl+N"))}},
        {SheetCommand::Open, {QKeySequence(QStringLiteral("Ctrl+O"))}},
        {SheetCommand::AllHeroes, {}},
        {SheetCommand::Save, {QKeySequence(QStringLiteral("Ctrl+S"))}},
        {SheetCommand::SaveAs, {QKeySequence(QStringLiteral("Ctrl+Shift+S"))}},
        {SheetCommand::Print, {QKeySequence(QStringLiteral("Ctrl+P"))}},
        {SheetCommand::ExportPdf, {QKeySequence(QStringLiteral("Ctrl+E"))}},
        {SheetCommand::Export, {QKeySequence(QStringLiteral("Ctrl+Shift+E"))}},
        {SheetCommand::CopySheet, {QKeySequence(QStringLiteral("Ctrl+C"))}},
        {SheetCommand::CopyForChat, {QKeySequence(QStringLiteral("Ctrl+Shift+D"))}},
        {SheetCommand::CopyCode, {QKeySequence(QStringLiteral("Ctrl+Shift+C"))}},
        {SheetCommand::LoadCode, {QKeySequence(QStringLiteral("Ctrl+Shift+O"))}},
        {SheetCommand::Name, {QKeySequence(QStringLiteral("F2"))}},
        {SheetCommand::RollAttack, {QKeySequence(QStringLiteral("Ctrl+R"))}},
        {SheetCommand::Play, {QKeySequence(QStringLiteral("F5"))}},
    };
    for (const auto& [command, keys] : expected) {
        const QAction& action = Menu().Action(command);
        SCOPED_TRACE(action.text().toStdString());
        EXPECT_EQ(action.shortcuts(), keys);
        EXPECT_TRUE(action.isShortcutVisibleInContextMenu());
        EXPECT_EQ(action.shortcutContext(), Qt::WindowShortcut);
    }
    // Qt's own French names of the keys, from its translations.
    EXPECT_EQ(Menu().Action(SheetCommand::Redo).shortcut().toString(QKeySequence::NativeText),
              QStringLiteral("Ctrl+Maj+Z"));
}

struct StatesCase {
    const char* name;
    std::vector<std::string> steps;
    bool undo, redo, newHero, save;
};
void PrintTo(const StatesCase& c, std::ostream* out) { *out << c.name; }

class MenuStatesTest : public HeroTest, public ::testing::WithParamInterface<StatesCase> {};

// After each scripted session an entry is greyed exactly when it cannot apply; "Ouvrir…" and
// "Enregistrer sous…" always can.
TEST_P(MenuStatesTest, GreyedWhenItCannotApply) {
    OpenActiveSheet();
    MessageAnswerer user;
    DoAll(GetParam().steps);
    Menu().Refresh();
    EXPECT_EQ(Menu().Action(SheetCommand::Undo).isEnabled(), GetParam().undo);
    EXPECT_EQ(Menu().Action(SheetCommand::Redo).isEnabled(), GetParam().redo);
    EXPECT_EQ(Menu().Action(SheetCommand::NewHero).isEnabled(), GetParam().newHero);
    EXPECT_EQ(Menu().Action(SheetCommand::Save).isEnabled(), GetParam().save);
    // These work on the hero at any point, finished or not.
    for (SheetCommand always :
         {SheetCommand::Open, SheetCommand::SaveAs, SheetCommand::Print, SheetCommand::ExportPdf,
          SheetCommand::Export, SheetCommand::CopySheet, SheetCommand::CopyForChat,
          SheetCommand::CopyCode, SheetCommand::LoadCode}) {
        EXPECT_TRUE(Menu().Action(always).isEnabled())
            << Menu().Action(always).text().toStdString();
    }
    EXPECT_EQ(user.Answered(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Sessions, MenuStatesTest,
    ::testing::Values(
        StatesCase{"FreshSheet", {}, false, false, false, true},
        StatesCase{"OneAction", {"race Elfe"}, true, false, true, true},
        StatesCase{"ClickThatChangesNothing", {"race Homme"}, false, false, false, true},
        StatesCase{"Undone", {"race Elfe", "undo"}, false, true, true, true},
        StatesCase{"UndoneThenRedone", {"race Elfe", "undo", "redo"}, true, false, true, true},
        StatesCase{"NewActionDropsTheRedo",
                   {"race Elfe", "race Nain", "undo", "race Barbare"},
                   true,
                   false,
                   true,
                   true},
        StatesCase{"Saved", {"race Elfe", "save"}, true, false, true, false},
        StatesCase{
            "ChangedSinceSaved", {"race Elfe", "save", "valider-race"}, true, false, true, true},
        // Undo brings back the hero replaced.
        StatesCase{"NewHero", {"race Elfe", "valider-race", "new"}, true, false, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

struct KeysCase {
    const char* name;
    std::vector<std::string> steps;
    const char* keys;
    std::vector<std::string> done;  // the history after the keys
    std::size_t undone;
};
void PrintTo(const KeysCase& c, std::ostream* out) { *out << c.name; }

class ShortcutsTest : public HeroTest, public ::testing::WithParamInterface<KeysCase> {};

// The shortcuts work on the sheet without the menu, and a greyed one does nothing; the
// windows then show the sheet's records.
TEST_P(ShortcutsTest, KeysActOnTheSheet) {
    OpenActiveSheet();
    MessageAnswerer user;
    const auto fresh = Records();
    DoAll(GetParam().steps);
    Type(QKeySequence(QString::fromUtf8(GetParam().keys)));
    EXPECT_EQ(DoneNames(), GetParam().done);
    EXPECT_EQ(front_->Session().Undone().size(), GetParam().undone);
    EXPECT_TRUE(MirrorsRecords(*Form2()));
    if (GetParam().done.empty()) {
        EXPECT_EQ(Records(), fresh);
    }
    EXPECT_EQ(user.Answered(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ShortcutsTest,
    ::testing::Values(
        KeysCase{"UndoLast", {"race Elfe", "valider-race"}, "Ctrl+Z", {"race Elfe"}, 1},
        KeysCase{"UndoBackToTheFreshSheet", {"race Elfe"}, "Ctrl+Z", {}, 1},
        KeysCase{"UndoWithNothingToUndo", {}, "Ctrl+Z", {}, 0},
        KeysCase{"RedoByShiftZ",
                 {"race Elfe", "valider-race", "undo"},
                 "Ctrl+Shift+Z",
                 {"race Elfe", "valider-race"},
                 0},
        KeysCase{"RedoByY",
                 {"race Elfe", "valider-race", "undo"},
                 "Ctrl+Y",
                 {"race Elfe", "valider-race"},
                 0},
        KeysCase{"RedoWithNothingToRedo", {"race Elfe"}, "Ctrl+Y", {"race Elfe"}, 0},
        KeysCase{"NewHero", {"race Elfe", "valider-race", "plus Force"}, "Ctrl+N", {}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Undo reaches back through the attack panel's "Annuler", which left the hero without the
// attack the panel refunded, and the windows show the panel's records again.
TEST_F(HeroMenuTest, UndoGoesBackThroughThePanelsCancel) {
    OpenActiveSheet();
    DoAll({"race Elfe", "valider-race", "attaque"});
    const auto panelOpen = Records();
    ASSERT_TRUE(Widget(controls::kAttackPanel)->isVisible());
    MouseClick(controls::kCancelAttack);
    ASSERT_FALSE(Widget(controls::kAttackPanel)->isVisible());
    Type(QKeySequence(QStringLiteral("Ctrl+Z")));
    EXPECT_EQ(Records(), panelOpen);
    EXPECT_TRUE(Widget(controls::kAttackPanel)->isVisible());
    EXPECT_TRUE(MirrorsRecords(*Form2()));
}

struct UndoFocusCase {
    const char* name;
    std::vector<std::string> steps;
    model::ControlId focused;  // where the player left the focus
    const char* keys;
    model::ControlId focus;  // where it is after the keys
};
void PrintTo(const UndoFocusCase& c, std::ostream* out) { *out << c.name; }

class UndoFocusTest : public HeroTest, public ::testing::WithParamInterface<UndoFocusCase> {};

// Undo and redo that put the focused control out of reach hand the focus on into the play,
// never to "QUITTER", where one more Space would end the program.
TEST_P(UndoFocusTest, FocusStaysInThePlay) {
    OpenActiveSheet();
    DoAll(GetParam().steps);
    Widget(GetParam().focused)->setFocus(Qt::TabFocusReason);
    Type(QKeySequence(QString::fromUtf8(GetParam().keys)));
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), Widget(GetParam().focus));
}

INSTANTIATE_TEST_SUITE_P(
    Sheet, UndoFocusTest,
    ::testing::Values(UndoFocusCase{"ConfirmationUndoneFromAPlus",
                                    {"race Elfe", "valider-race"},
                                    controls::ControlsOf(Attribute::Force).plus,
                                    "Ctrl+Z",
                                    controls::RaceOption(Race::Elfe)},
                      UndoFocusCase{"PanelUndoneFromValider",
                                    {"race Elfe", "valider-race", "attaque"},
                                    controls::kConfirmAttack,
                                    "Ctrl+Z",
                                    controls::kSheetFrame},
                      UndoFocusCase{"PanelRedoneFromAPlus",
                                    {"race Elfe", "valider-race", "attaque", "undo"},
                                    controls::ControlsOf(Attribute::Force).plus,
                                    "Ctrl+Y",
                                    controls::kAttackPanel}),
    [](const auto& info) { return std::string(info.param.name); });

// A hero loaded from its code over one whose attributes had the focus keeps the focus in the
// play too: on the race that the fresh hero has selected.
TEST_F(HeroMenuTest, LoadedCodeKeepsTheFocusInThePlay) {
    OpenActiveSheet();
    DoAll({"race Elfe", "valider-race"});
    Widget(controls::ControlsOf(Attribute::Force).plus)->setFocus(Qt::TabFocusReason);
    answers_->codes << QStringLiteral("1000-0000-01K");
    Run(SheetCommand::LoadCode);
    EXPECT_EQ(QApplication::focusWidget(), Widget(controls::RaceOption(Race::Homme)));
}

struct OpeningCase {
    const char* name;
    model::ControlId focused;  // the control that has the focus
    enum { RightClick, MenuKey, ShiftF10 } how;
    std::optional<model::ControlId> clicked;  // the control under the mouse, for a right click
};
void PrintTo(const OpeningCase& c, std::ostream* out) { *out << c.name; }

class MenuOpeningTest : public HeroTest, public ::testing::WithParamInterface<OpeningCase> {};

// The menu opens by a right click on any control, where the mouse is, and by the Menu key or
// Shift+F10 over the control that has the focus.
TEST_P(MenuOpeningTest, OpensWhereAsked) {
    OpenActiveSheet();
    QWidget* focused = Widget(GetParam().focused);
    focused->setFocus(Qt::TabFocusReason);
    QPoint expected = focused->mapToGlobal(focused->rect().center());
    switch (GetParam().how) {
        case OpeningCase::RightClick: {
            QWidget* under = Widget(*GetParam().clicked);
            const QPoint local(4, 4);
            expected = under->mapToGlobal(local);
            QContextMenuEvent event(QContextMenuEvent::Mouse, local, expected);
            QApplication::sendEvent(under, &event);
            break;
        }
        case OpeningCase::MenuKey: {
            // What the platform sends for the Menu key: a context menu event from the keyboard.
            QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(), QCursor::pos());
            QApplication::sendEvent(focused, &event);
            break;
        }
        case OpeningCase::ShiftF10: QTest::keyClick(focused, Qt::Key_F10, Qt::ShiftModifier); break;
    }
    QMenu& menu = Menu().Menu();
    ASSERT_TRUE(menu.isVisible());
    EXPECT_EQ(QApplication::activePopupWidget(), &menu);
    EXPECT_EQ(menu.pos(), expected);
    menu.close();
}

INSTANTIATE_TEST_SUITE_P(
    Ways, MenuOpeningTest,
    ::testing::Values(OpeningCase{"RightClickOnOption", controls::RaceOption(Race::Barbare),
                                  OpeningCase::RightClick, controls::RaceOption(Race::Magicien)},
                      OpeningCase{"RightClickOnLabel", controls::RaceOption(Race::Barbare),
                                  OpeningCase::RightClick, controls::kRaceDescription},
                      OpeningCase{"RightClickOnFrame", controls::RaceOption(Race::Barbare),
                                  OpeningCase::RightClick, controls::kDescriptionFrame},
                      OpeningCase{"RightClickOnButton", controls::RaceOption(Race::Barbare),
                                  OpeningCase::RightClick, controls::kConfirmRace},
                      OpeningCase{"MenuKeyOnOption", controls::RaceOption(Race::Homme),
                                  OpeningCase::MenuKey, std::nullopt},
                      OpeningCase{"ShiftF10OnOption", controls::RaceOption(Race::Magicien),
                                  OpeningCase::ShiftF10, std::nullopt},
                      OpeningCase{"ShiftF10OnButton", controls::kConfirmRace, OpeningCase::ShiftF10,
                                  std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// The start-up dialog has no such menu, and the sheet's adds no control to the sheet: the
// widgets of its window are its controls', the menus' and those of its two bars.
TEST_F(HeroMenuTest, OnlyTheSheetHasTheMenuAndItAddsNoControl) {
    QWidget* ok = Widget(forms::form1::controls::kOpenSheet);
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), ok->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(ok, &event);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(front_->Menu(), nullptr);

    OpenActiveSheet();
    // Around the client area, the menu bar and the status bar hold all the rest; the scroll
    // area the client area stands in holds nothing but its own parts.
    QWidget* bar = &front_->Menu()->Bar();
    QWidget* status = front_->Status();
    QWidget* scroller = Form2()->Scroller();
    ASSERT_NE(scroller, nullptr);
    QWidget* client = &Form2()->ClientArea();
    int widgets = 0;
    for (QWidget* w : Form2()->findChildren<QWidget*>()) {
        const bool around = w == bar || w == status || bar->isAncestorOf(w) ||
                            status->isAncestorOf(w);
        const bool scrolling = (w == scroller || scroller->isAncestorOf(w)) &&
                               (w == client || !client->isAncestorOf(w));
        if (!qobject_cast<QMenu*>(w) && !around && !scrolling) ++widgets;
    }
    int controls = 0;
    for (std::size_t i = 0; i < Sheet().Controls().size(); ++i) {
        controls += Form2()->ControlWidget(model::ControlId{static_cast<std::uint16_t>(i)}) !=
                    nullptr;
    }
    EXPECT_EQ(widgets, controls);
}

// "QUITTER" still ends the program at once with a hero that is not saved: nothing asks.
TEST_F(HeroMenuTest, QuitEndsAtOnceWithAnUnsavedHero) {
    OpenActiveSheet();
    MessageAnswerer user;
    BuildElfe();
    ASSERT_TRUE(front_->Session().Unsaved());
    MouseClick(controls::kQuit);
    EXPECT_TRUE(front_->Program().Ended());
    EXPECT_EQ(user.Answered(), 0);
    EXPECT_EQ(answers_->saveAsked, 0);
}

}  // namespace
}  // namespace ui_test
