// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAccessible>
#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QApplication>
#include <QDir>
#include <QTest>
#include <QMenu>
#include <QMessageBox>
#include <QShortcut>
#include <QUrl>
#include <map>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "HeroFixture.h"
#include "MessageAnswerer.h"
#include "forms/SheetControls.h"
#include "hero/HeroCode.h"
#include "hero/HeroSession.h"
#include "rules/magic/MagicGrid.h"
#include "session/Sheet.h"
#include "ui/AllHeroesWindow.h"
#include "ui/FrontEnd.h"
#include "ui/HeroTrash.h"
#include "ui/RecentHeroes.h"
#include "ui/SheetStatus.h"

namespace ui_test {

namespace controls = forms::form2::controls;
using forms::Attribute;
using forms::Race;
using rules::magic::Box;
using rules::magic::MagicColour;
namespace {

using ui::SheetCommand;

class RecentHeroesTest : public HeroTest {
protected:
    // A folder put where the hero in progress is kept, so that every later write of it fails;
    // its path, for the test to take the folder away again.
    QString BlockTheKeptFile() {
        front_->Recent().Flush();
        const QString current = front_->Recent().Current();
        EXPECT_TRUE(QFile::remove(current));
        EXPECT_TRUE(QDir().mkpath(current));
        return current;
    }
    QStringList KeptFiles() {
        if (front_) front_->Recent().Flush();
        return QDir(HeroFolder()).entryList({QStringLiteral("*.veldranox")}, QDir::Files);
    }
    // The hero in progress as its kept file holds it, the kept mark taken out: it must be
    // there, and only there.
    nlohmann::json Kept() {
        front_->Recent().Flush();
        nlohmann::json file =
            nlohmann::json::parse(Contents(front_->Recent().Current()).toStdString());
        EXPECT_EQ(file.value(std::string(ui::RecentHeroes::kKeptField), false), true);
        file.erase(std::string(ui::RecentHeroes::kKeptField));
        return file;
    }
    nlohmann::json HeroText() {
        return nlohmann::json::parse(front_->Session().FileText(front_->Session().Name()));
    }
};

// After every action that changes the hero, its file among the recent heroes holds it whole;
// a click that changes nothing writes nothing, a race picked alone is no hero yet, and a hero
// undone to the fresh sheet is not written as an empty one.
TEST_F(RecentHeroesTest, EveryChangeIsKept) {
    OpenActiveSheet();
    MouseClick(controls::RaceOption(Race::Homme));  // the race already selected
    EXPECT_TRUE(KeptFiles().isEmpty());
    MouseClick(controls::RaceOption(Race::Elfe));
    EXPECT_TRUE(KeptFiles().isEmpty());
    for (model::ControlId control :
         {controls::kConfirmRace, controls::ControlsOf(Attribute::Force).plus,
          Box(MagicColour::Blanc, 1)}) {
        SCOPED_TRACE(controls::NameOf(control));
        MouseClick(control);
        ASSERT_EQ(KeptFiles().size(), 1);
        EXPECT_EQ(Kept(), HeroText());
    }
    Run(SheetCommand::Undo);
    EXPECT_EQ(Kept(), HeroText());
    Run(SheetCommand::Redo);
    EXPECT_EQ(Kept(), HeroText());
    EXPECT_EQ(Kept()["actions"].back(), "magie Blanc 1");
    // Saving names the hero there too.
    answers_->savePaths << Path("Lirael.veldranox");
    Run(SheetCommand::Save);
    EXPECT_EQ(Kept()["name"], "Lirael");
    // Undone to the fresh sheet, the hero stays as it was last kept, with its first action.
    for (int i = 0; i < 4; ++i) Run(SheetCommand::Undo);
    EXPECT_EQ(KeptFiles().size(), 1);
    EXPECT_EQ(Kept()["actions"].size(), 1u);
}

// The heart of it: a hero built in one session, the program gone without a word (as by
// kill -9), is in the next session's recent heroes by its race and time; the keyboard opens it
// from the menu, with the same records and history.
TEST_F(RecentHeroesTest, AnEarlierSessionsHeroOpensFromTheMenu) {
    OpenActiveSheet();
    BuildElfe();
    const auto built = Records();
    const auto history = DoneNames();
    // No end, no save: the front end is simply gone.
    front_.reset();
    DeleteDiscarded();

    front_ = MakeFrontEnd();
    AnswerDialogs();
    front_->Start();
    OpenActiveSheet();
    ASSERT_NE(Records(), built);
    QTest::keyClick(Form2()->focusWidget(), Qt::Key_F10, Qt::ShiftModifier);
    QMenu& menu = Menu().Menu();
    ASSERT_TRUE(menu.isVisible());
    QTest::keyClick(&menu, Qt::Key_H);  // "&Héros récents"
    QMenu& recent = Menu().RecentMenu();
    ASSERT_TRUE(recent.isVisible());
    ASSERT_EQ(recent.actions().size(), 1);
    EXPECT_TRUE(recent.actions().front()->text().startsWith(QStringLiteral("Elfe ")))
        << recent.actions().front()->text().toStdString();
    EXPECT_EQ(recent.activeAction(), recent.actions().front());
    QTest::keyClick(&recent, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(Records(), built);
    EXPECT_EQ(DoneNames(), history);
    EXPECT_TRUE(MirrorsRecords(*Form2()));
    // The hero goes on in its own file, which the menu then no longer offers; a save asks.
    EXPECT_EQ(KeptFiles().size(), 1);
    EXPECT_TRUE(front_->Recent().List().empty());
    EXPECT_TRUE(front_->HeroPath().isEmpty());
    MouseClick(controls::ControlsOf(Attribute::Force).plus);
    EXPECT_EQ(KeptFiles().size(), 1);
    EXPECT_EQ(Kept(), HeroText());
}

// A new hero keeps the one it replaces among the recent heroes; opening that one keeps the
// new one in turn. With none, the submenu is greyed.
TEST_F(RecentHeroesTest, NewHeroKeepsTheReplacedOne) {
    OpenActiveSheet();
    auto recentEnabled = [&] {
        emit Menu().Menu().aboutToShow();
        return Menu().RecentMenu().menuAction()->isEnabled();
    };
    EXPECT_FALSE(recentEnabled());
    BuildElfe();
    const auto elfe = Records();
    EXPECT_FALSE(recentEnabled());
    Type(QKeySequence(QStringLiteral("Ctrl+N")));
    EXPECT_TRUE(recentEnabled());
    DoAll({"race Barbare", "valider-race"});
    const auto barbare = Records();
    std::vector<ui::RecentHero> heroes = front_->Recent().List();
    ASSERT_EQ(heroes.size(), 1u);
    EXPECT_TRUE(heroes[0].label.startsWith(QStringLiteral("Elfe ")));
    ASSERT_EQ(Menu().RecentMenu().actions().size(), 1);
    Menu().RecentMenu().actions().front()->trigger();
    EXPECT_EQ(Records(), elfe);
    heroes = front_->Recent().List();
    ASSERT_EQ(heroes.size(), 1u);
    EXPECT_TRUE(heroes[0].label.startsWith(QStringLiteral("Barbare ")));
    ASSERT_TRUE(front_->OpenFile(heroes[0].path));
    EXPECT_EQ(Records(), barbare);
}

// A hero's name in the menu is shown as it is, an ampersand included.
TEST_F(RecentHeroesTest, NamesAreShownLiterally) {
    OpenActiveSheet();
    MouseClick(controls::RaceOption(Race::Elfe));
    answers_->savePaths << Path("Tom & Jerry.veldranox");
    Run(SheetCommand::Save);
    Run(SheetCommand::NewHero);
    emit Menu().Menu().aboutToShow();
    ASSERT_EQ(Menu().RecentMenu().actions().size(), 1);
    EXPECT_TRUE(Menu().RecentMenu().actions().front()->text().startsWith(
        QStringLiteral("Tom && Jerry, le ")));
}

// A name of the kept heroes' pattern, written at that minute of a day.
QString KeptName(int minute, int count = 1) {
    return QStringLiteral("20250301-09%1%2-000-4242-%3.veldranox")
        .arg(minute, 2, 10, QChar('0'))
        .arg(0, 2, 10, QChar('0'))
        .arg(count);
}

// The kept heroes' folder as a player or an adversary may leave it: the player's own files
// (one under a kept hero's name), junk, a newer version, an unreadable file, a link, a folder
// and a file nested deep, all under kept heroes' names and newer than the real heroes; then
// twenty-five starts, each opening the same code and changing it. Afterwards every file that
// is not the program's own is there byte for byte, never listed; every real hero is listed,
// each once, and the copies of a newer one are in the trash, not deleted.
TEST_F(RecentHeroesTest, TheFolderHoldsOnlyWhatItShould) {
    const ScopedEnv data("XDG_DATA_HOME", Path("data").toUtf8());
    const ScopedEnv home("HOME", scratch_.path().toUtf8());
    ASSERT_TRUE(QDir().mkpath(Path("data")));
    // Two real heroes kept by the program itself.
    OpenActiveSheet();
    BuildElfe();
    const std::string code = *hero::EncodeCode(front_->Session().Summary());
    Run(SheetCommand::NewHero);
    DoAll({"race Barbare", "valider-race"});
    front_->Recent().Flush();
    const QStringList real = KeptFiles();
    ASSERT_EQ(real.size(), 2);
    front_.reset();
    DeleteDiscarded();

    // The player's files and whatever else came there, newer than the real heroes.
    const QByteArray saved = QByteArray::fromStdString([] {
        session::Sheet sheet;
        hero::HeroSession session(sheet.program);
        session.Click(controls::RaceOption(Race::Elfe));
        return session.FileText("Mon héros");
    }());
    std::map<QString, QByteArray> foreign{
        {QStringLiteral("Aelis.veldranox"), saved},
        {KeptName(1), saved},  // the player's file under a kept hero's name, without the mark
        {KeptName(2), R"({"keptHero":true,"format":"veldranox-hero","version":99})"},
        {KeptName(3),
         "\x7f"
         "ELF garbage"},
        {KeptName(4),
         "{\"keptHero\":true,\"name\":" + QByteArray(100000, '[') + QByteArray(100000, ']') + "}"},
    };
    for (int i = 0; i < 20; ++i) foreign[KeptName(10 + i)] = R"({"format":"veldranox-hero"})";
    ASSERT_TRUE(QDir().mkpath(HeroFolder()));
    for (const auto& [name, bytes] : foreign) Write(HeroFolder() + QLatin1Char('/') + name, bytes);
    QFile::setPermissions(HeroFolder() + QLatin1Char('/') + KeptName(3), {});
    ASSERT_TRUE(QDir().mkpath(HeroFolder() + QLatin1Char('/') + KeptName(5)));
    ASSERT_TRUE(QFile::copy(HeroFolder() + QLatin1Char('/') + real[0], Path("outside.veldranox")));
    ASSERT_TRUE(
        QFile::link(Path("outside.veldranox"), HeroFolder() + QLatin1Char('/') + KeptName(6)));
    const QByteArray outside = Contents(Path("outside.veldranox"));

    for (int start = 0; start < 25; ++start) {
        SCOPED_TRACE(start);
        front_ = MakeFrontEnd();
        AnswerDialogs();
        front_->StartWithCode(QString::fromStdString(code));
        ASSERT_NE(Form2(), nullptr);
        if (start % 2 == 0)
            MouseClick(controls::ControlsOf(Attribute::Force)
                           .plus);  // a step of Force more, the same each time
        front_->Recent().List();
        front_.reset();
        DeleteDiscarded();
    }

    front_ = MakeFrontEnd();
    front_->Start();
    const std::vector<ui::RecentHero> listed = front_->Recent().All();
    QStringList listedNames;
    for (const ui::RecentHero& h : listed) listedNames << QFileInfo(h.path).fileName();
    // The Elfe, the Barbare and the Elfe with one step more, once.
    EXPECT_EQ(listed.size(), 3u) << listedNames.join(QLatin1Char(' ')).toStdString();
    for (const QString& name : real) EXPECT_TRUE(listedNames.contains(name)) << name.toStdString();
    for (const auto& [name, bytes] : foreign) {
        QFile::setPermissions(HeroFolder() + QLatin1Char('/') + name,
                              QFile::ReadOwner | QFile::WriteOwner);
        EXPECT_EQ(Contents(HeroFolder() + QLatin1Char('/') + name), bytes) << name.toStdString();
        EXPECT_FALSE(listedNames.contains(name)) << name.toStdString();
    }
    EXPECT_TRUE(QFileInfo(HeroFolder() + QLatin1Char('/') + KeptName(5)).isDir());
    EXPECT_TRUE(QFileInfo(HeroFolder() + QLatin1Char('/') + KeptName(6)).isSymLink());
    EXPECT_EQ(Contents(Path("outside.veldranox")), outside);
    // Thirteen starts kept the same hero: twelve copies went to the trash.
    const QStringList trashed =
        QDir(Path("data/Trash/files")).entryList(QDir::Files | QDir::NoDotAndDotDot);
    EXPECT_EQ(trashed.size(), 12) << trashed.join(QLatin1Char(' ')).toStdString();
}

// The hero file of these actions, with that name and those notes, as a save writes it.
QByteArray HeroFileOf(const std::vector<model::ControlId>& controls, const std::string& name = {},
                      const std::string& notes = {}) {
    session::Sheet sheet;
    hero::HeroSession session(sheet.program);
    for (model::ControlId c : controls) session.Click(c);
    if (!notes.empty()) session.SetNotes(notes);
    return QByteArray::fromStdString(session.FileText(name));
}

// The same as the program keeps it.
QByteArray KeptFileOf(const std::vector<model::ControlId>& controls, const std::string& name = {},
                      const std::string& notes = {}) {
    return "{\n  \"keptHero\": true," + HeroFileOf(controls, name, notes).mid(1);
}

// A file of the kept heroes' folder under a kept hero's name is the program's only by its
// mark: the player's own file there, or a link to a file elsewhere, opened by "Ouvrir…" and
// changed, is never written (the hero goes on in a file of its own), nor trashed.
TEST_F(RecentHeroesTest, OnlyMarkedFilesAreThePrograms) {
    const ScopedEnv data("XDG_DATA_HOME", Path("data").toUtf8());
    ASSERT_TRUE(QDir().mkpath(Path("data")));
    ASSERT_TRUE(QDir().mkpath(HeroFolder()));
    const QString players = HeroFolder() + QLatin1Char('/') + KeptName(1);
    const QByteArray unmarked =
        HeroFileOf({controls::RaceOption(Race::Elfe), controls::kConfirmRace}, "Mon héros");
    Write(players, unmarked);
    const QString outside = Path("outside.veldranox");
    const QByteArray marked =
        KeptFileOf({controls::RaceOption(Race::Elfe), controls::kConfirmRace});
    Write(outside, marked);
    const QString link = HeroFolder() + QLatin1Char('/') + KeptName(2);
    ASSERT_TRUE(QFile::link(outside, link));
    const QString real = HeroFolder() + QLatin1Char('/') + KeptName(3);
    Write(real, marked);

    OpenActiveSheet();
    EXPECT_FALSE(front_->Recent().IsKeptFile(players));
    EXPECT_FALSE(front_->Recent().IsKeptFile(link));
    EXPECT_FALSE(front_->Recent().IsKeptFile(HeroFolder()));
    EXPECT_TRUE(front_->Recent().IsKeptFile(real));
    for (const QString& path : {players, link}) {
        SCOPED_TRACE(path.toStdString());
        ASSERT_TRUE(front_->OpenFile(path));
        MouseClick(controls::ControlsOf(Attribute::Force).plus);
        front_->Recent().Flush();
        EXPECT_NE(front_->Recent().Current(), path);
        EXPECT_FALSE(front_->Recent().MoveToTrash(path));
    }
    EXPECT_EQ(Contents(players), unmarked);
    EXPECT_EQ(Contents(outside), marked);
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    // Of the three, only the program's own is listed.
    Run(SheetCommand::NewHero);
    QStringList listed;
    for (const ui::RecentHero& h : front_->Recent().All()) listed << QFileInfo(h.path).fileName();
    EXPECT_TRUE(listed.contains(KeptName(3))) << listed.join(QLatin1Char(' ')).toStdString();
    EXPECT_FALSE(listed.contains(KeptName(1)));
    EXPECT_FALSE(listed.contains(KeptName(2)));
}

// Two kept heroes are one only when their names, notes and actions are each the same: notes
// that end with an action's words are not that action, and neither hero goes to the trash.
TEST_F(RecentHeroesTest, DuplicatesAreComparedPartByPart) {
    const ScopedEnv data("XDG_DATA_HOME", Path("data").toUtf8());
    ASSERT_TRUE(QDir().mkpath(HeroFolder()));
    Write(HeroFolder() + QLatin1Char('/') + KeptName(1),
          KeptFileOf({controls::RaceOption(Race::Elfe)}, "", "x"));
    Write(HeroFolder() + QLatin1Char('/') + KeptName(2), KeptFileOf({}, "", "x\nrace Elfe"));
    front_ = MakeFrontEnd();
    front_->Start();
    EXPECT_EQ(front_->Recent().All().size(), 2u);
    EXPECT_TRUE(QFile::exists(HeroFolder() + QLatin1Char('/') + KeptName(1)));
    EXPECT_FALSE(QDir(Path("data/Trash/files")).exists());
}

// Two programs on one kept hero: the second one to open it works on a copy of its own and
// says so in its status bar; the first goes on in the hero's file, which the second never writes.
TEST_F(RecentHeroesTest, TwoProgramsOnOneKeptHero) {
    OpenActiveSheet();
    BuildElfe();
    Run(SheetCommand::NewHero);
    const QString elfe = front_->Recent().List().at(0).path;
    ASSERT_TRUE(front_->OpenFile(elfe));
    EXPECT_EQ(front_->Recent().Current(), elfe);
    MouseClick(controls::ControlsOf(Attribute::Force).plus);
    front_->Recent().Flush();
    const QByteArray first = Contents(elfe);

    ui::FrontEnd second(HeroFolder());
    second.SetQuestions(std::make_unique<ScriptedAnswers>());
    second.StartWith(elfe);
    ASSERT_NE(second.Session().Sheet(), nullptr);
    ASSERT_NE(second.Status(), nullptr);
    const QString told = second.Status()->Told();
    EXPECT_TRUE(told.contains(QStringLiteral("copie"))) << told.toStdString();
    EXPECT_NE(second.Recent().Current(), elfe);
    ASSERT_NE(second.Menu(), nullptr);
    second.Menu()->Action(SheetCommand::Undo).trigger();
    second.Menu()->Action(SheetCommand::Redo).trigger();
    second.Recent().Flush();
    EXPECT_FALSE(second.Recent().Current().isEmpty());
    EXPECT_EQ(Contents(elfe), first);
    second.Program().CloseFront();
}

// "Tous les héros…" lists every kept hero, newest first, as a table a screen reader reads as
// one; the filter narrows it; several rows are selected at once; a hero goes to the trash from
// it and another opens from it.
// A hero that the program kept before it marked its kept heroes (format 1, under a kept
// hero's name, no mark) is still offered; the same file under a player's name is not.
TEST_F(RecentHeroesTest, HeroesKeptBeforeTheMarkAreStillOffered) {
    const QByteArray format1 = Contents(
        QStringLiteral(VELDRANOX_SOURCE_DIR "/tests/compat/0.1.0/format1/finished-elfe.veldranox"));
    ASSERT_FALSE(format1.isEmpty());
    ASSERT_FALSE(format1.contains("keptHero"));
    ASSERT_TRUE(QDir().mkpath(HeroFolder()));
    Write(HeroFolder() + QStringLiteral("/20261101-101500-000-4242-1.veldranox"), format1);
    Write(HeroFolder() + QStringLiteral("/aelys.veldranox"), format1);
    front_ = MakeFrontEnd();
    AnswerDialogs();
    front_->Start();
    OpenActiveSheet();
    const std::vector<ui::RecentHero> listed = front_->Recent().List();
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_TRUE(listed.front().path.endsWith(QStringLiteral("-4242-1.veldranox")));
    EXPECT_EQ(listed.front().race, QStringLiteral("Elfe"));
}

// A hero trashed while the data folder that holds the desktop's trash does not exist yet goes
// to that trash all the same, never into the current folder, where Qt would put it.
TEST_F(RecentHeroesTest, TrashIsTheDesktopsEvenWithoutItsFolder) {
    const ScopedEnv data("XDG_DATA_HOME", Path("not-yet/data").toUtf8());
    ASSERT_TRUE(QDir().mkpath(Path("here")));
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(Path("here")));
    OpenActiveSheet();
    BuildElfe();
    const QStringList kept = KeptFiles();
    ASSERT_EQ(kept.size(), 1);
    front_.reset();
    ui::RecentHeroes recent(HeroFolder());
    const bool trashed =
        recent.MoveToTrash(HeroFolder() + QLatin1Char('/') + kept.front()).has_value();
    QDir::setCurrent(before);
    EXPECT_TRUE(trashed);
    EXPECT_EQ(QDir(Path("not-yet/data/Trash/files")).entryList(QDir::Files).size(), 1);
    EXPECT_EQ(QDir(Path("here")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

// "Imprimer le groupe…" in "Tous les héros…" is for the heroes selected there, one or more:
// greyed while none is.
TEST_F(RecentHeroesTest, AllHeroesWindowPrintsTheSelectedAsAParty) {
    const ScopedEnv data("XDG_DATA_HOME", Path("data").toUtf8());
    ASSERT_TRUE(QDir().mkpath(Path("data")));
    OpenActiveSheet();
    BuildElfe();
    Run(SheetCommand::NewHero);
    DoAll({"race Barbare", "valider-race"});
    Run(SheetCommand::NewHero);

    Run(SheetCommand::AllHeroes);
    ui::AllHeroesWindow* window = front_->AllHeroes();
    ASSERT_NE(window, nullptr);
    window->Table().clearSelection();
    EXPECT_FALSE(window->PartyButton().isEnabled());
    window->Table().selectRow(0);
    EXPECT_TRUE(window->PartyButton().isEnabled());
    window->Table().selectAll();
    EXPECT_EQ(window->SelectedPaths().size(), 2);
    EXPECT_TRUE(window->PartyButton().isEnabled());
}

// With one hero, Tab leaves the table for the next control, both ways; the arrows stay inside
// it.
TEST_F(RecentHeroesTest, AllHeroesWindowLetsTabOutOfItsTable) {
    const ScopedEnv data("XDG_DATA_HOME", Path("data").toUtf8());
    ASSERT_TRUE(QDir().mkpath(Path("data")));
    OpenActiveSheet();
    BuildElfe();
    Run(SheetCommand::NewHero);
    Run(SheetCommand::AllHeroes);
    ui::AllHeroesWindow* window = front_->AllHeroes();
    ASSERT_NE(window, nullptr);
    QTableView& table = window->Table();
    ASSERT_EQ(table.model()->rowCount(), 1);
    window->activateWindow();
    table.setFocus();
    table.setCurrentIndex(table.model()->index(0, 0));
    ASSERT_TRUE(QTest::qWaitFor([&] { return table.hasFocus(); }));
    QTest::keyClick(&table, Qt::Key_Right);
    EXPECT_TRUE(table.hasFocus());
    QTest::keyClick(&table, Qt::Key_Tab);
    EXPECT_FALSE(table.hasFocus()) << "Tab stays in the table";
    table.setFocus();
    QTest::keyClick(&table, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_FALSE(table.hasFocus()) << "Shift+Tab stays in the table";
}

TEST_F(RecentHeroesTest, AllHeroesWindowListsFiltersTrashesAndOpens) {
    const ScopedEnv data("XDG_DATA_HOME", Path("data").toUtf8());
    ASSERT_TRUE(QDir().mkpath(Path("data")));
    OpenActiveSheet();
    BuildElfe();
    const auto elfe = Records();
    Run(SheetCommand::NewHero);
    DoAll({"race Barbare", "valider-race"});
    Run(SheetCommand::NewHero);
    DoAll({"race Magicien", "valider-race"});
    Run(SheetCommand::NewHero);

    Run(SheetCommand::AllHeroes);
    ui::AllHeroesWindow* window = front_->AllHeroes();
    ASSERT_NE(window, nullptr);
    QTableView& table = window->Table();
    const auto cell = [&table](int row, int column) {
        return table.model()->index(row, column).data().toString();
    };
    ASSERT_EQ(table.model()->rowCount(), 3);
    EXPECT_TRUE(cell(0, 1).startsWith(QStringLiteral("Magicien")));
    EXPECT_EQ(cell(2, 1), QStringLiteral("Elfe"));
    EXPECT_EQ(cell(2, 3), QStringLiteral("en cours"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&table)->role(), QAccessible::Table);

    window->Filter().setText(QStringLiteral("barb"));
    table.selectAll();
    EXPECT_EQ(window->SelectedPaths().size(), 1);
    EXPECT_FALSE(window->OpenButton().isEnabled() && window->SelectedPaths().size() != 1);
    const QString barbare = window->SelectedPaths().front();
    window->TrashButton().click();
    EXPECT_FALSE(QFile::exists(barbare));
    EXPECT_EQ(QDir(Path("data/Trash/files")).entryList(QDir::Files).size(), 1);

    window->Filter().clear();
    ASSERT_EQ(table.model()->rowCount(), 2);
    table.selectAll();
    EXPECT_EQ(window->SelectedPaths().size(), 2);
    EXPECT_FALSE(window->OpenButton().isEnabled());
    table.clearSelection();
    table.selectRow(1);
    ASSERT_TRUE(window->OpenButton().isEnabled());
    window->OpenButton().click();
    EXPECT_EQ(Records(), elfe);
}

// A hero sent to the trash from "Tous les héros…" is named there after itself, with the
// freedesktop record of where it was; the status bar says so, and Ctrl+Z in the window (or
// "Rétablir") puts it back where it was, out of the trash.
TEST_F(RecentHeroesTest, TheTrashIsToldAndUndone) {
    const ScopedEnv data("XDG_DATA_HOME", Path("data").toUtf8());
    OpenActiveSheet();
    BuildElfe();
    answers_->names.push_back("Aélys");
    Run(SheetCommand::Name);
    Run(SheetCommand::NewHero);
    DoAll({"race Barbare", "valider-race"});
    Run(SheetCommand::NewHero);

    Run(SheetCommand::AllHeroes);
    ui::AllHeroesWindow* window = front_->AllHeroes();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->RestoreButton().isEnabled());
    window->Filter().setText(QStringLiteral("Aélys"));
    window->Table().selectAll();
    ASSERT_EQ(window->SelectedPaths().size(), 1);
    const QString aelys = window->SelectedPaths().front();
    window->TrashButton().click();
    ASSERT_FALSE(QFile::exists(aelys));
    EXPECT_EQ(front_->Status()->Told(), QStringLiteral("« Aélys » mis à la corbeille"));
    const QStringList inTrash = QDir(Path("data/Trash/files")).entryList(QDir::Files);
    ASSERT_EQ(inTrash.size(), 1);
    EXPECT_TRUE(inTrash.front().startsWith(QStringLiteral("Aélys 20")))
        << inTrash.front().toStdString();
    EXPECT_TRUE(inTrash.front().endsWith(QStringLiteral(".veldranox")));
    const QByteArray info =
        Contents(Path("data/Trash/info/") + inTrash.front() + QStringLiteral(".trashinfo"));
    EXPECT_TRUE(info.startsWith("[Trash Info]\nPath=")) << info.toStdString();
    EXPECT_TRUE(info.contains(QUrl::toPercentEncoding(aelys, "/"))) << info.toStdString();
    EXPECT_TRUE(info.contains("DeletionDate="));

    window->Filter().clear();
    ASSERT_TRUE(window->RestoreButton().isEnabled());
    // Ctrl+Z in the window is the button's shortcut.
    const auto shortcuts = window->findChildren<QShortcut*>();
    ASSERT_EQ(shortcuts.size(), 1);
    EXPECT_EQ(shortcuts.front()->key(), QKeySequence(QKeySequence::Undo));
    window->RestoreButton().click();
    EXPECT_TRUE(QFile::exists(aelys));
    EXPECT_TRUE(QDir(Path("data/Trash/files")).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(QDir(Path("data/Trash/info")).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(window->Table().model()->rowCount(), 2);
    EXPECT_EQ(front_->Status()->Told(), QStringLiteral("« Aélys » rétabli parmi les héros"));
    EXPECT_FALSE(window->RestoreButton().isEnabled());
}

// A kept hero without a name is named in the trash by its race and code, or its values.
TEST(TrashName, NameOrRaceAndCodeAndDay) {
    const QDateTime when(QDate(2026, 12, 31), QTime(22, 6));
    const auto hero = [&](const char* name, const char* code) {
        return ui::RecentHero{QString(),
                              QString(),
                              QString::fromUtf8(name),
                              QStringLiteral("Elfe"),
                              QString::fromUtf8(code),
                              QStringLiteral("4-4-6-20-4-36"),
                              false,
                              when};
    };
    EXPECT_EQ(ui::TrashNameOf(hero("Aélys", "1B8D-1BG6-WX9")),
              QStringLiteral("Aélys 2026-12-31.veldranox"));
    EXPECT_EQ(ui::TrashNameOf(hero("", "1B8D-1BG6-WX9")),
              QStringLiteral("Elfe 1B8D-1BG6-WX9 2026-12-31.veldranox"));
    EXPECT_EQ(ui::TrashNameOf(hero("", "")),
              QStringLiteral("Elfe 4-4-6-20-4-36 2026-12-31.veldranox"));
    EXPECT_EQ(ui::TrashNameOf(hero("../.x\n/..", "")),
              QStringLiteral("héros 2026-12-31.veldranox"));
    EXPECT_EQ(ui::TrashNameOf(hero("a/b\tc", "")), QStringLiteral("bc 2026-12-31.veldranox"));
}

struct LabelCase {
    const char* name;
    ui::RecentHero hero;
    const char* label;
};
void PrintTo(const LabelCase& c, std::ostream* out) { *out << c.name; }

class RecentLabelTest : public ::testing::TestWithParam<LabelCase> {};

const QDateTime kWhen(QDate(2025, 12, 24), QTime(18, 7));

// A kept hero is shown by its name, or by its race and its code or six values, and the time;
// a name is shown on one line and cut when long.
TEST_P(RecentLabelTest, NameOrRaceAndValuesAndTime) {
    EXPECT_EQ(ui::RecentLabel(GetParam().hero), QString::fromUtf8(GetParam().label));
}

ui::RecentHero Hero(const char* name, const char* code = "") {
    return {QString(),
            QString(),
            QString::fromUtf8(name),
            QStringLiteral("Elfe"),
            QString::fromUtf8(code),
            QStringLiteral("4-4-6-20-4-36"),
            false,
            kWhen};
}

INSTANTIATE_TEST_SUITE_P(
    Heroes, RecentLabelTest,
    ::testing::Values(LabelCase{"Named", Hero("Lirael"), "Lirael, le 24 décembre 2025 à 18:07"},
                      LabelCase{"UnnamedWithACode", Hero("", "1B8D-1BG6-WX9"),
                                "Elfe 1B8D-1BG6-WX9, le 24 décembre 2025 à 18:07"},
                      LabelCase{"UnnamedWithoutACode", Hero(""),
                                "Elfe 4-4-6-20-4-36, le 24 décembre 2025 à 18:07"},
                      LabelCase{"ControlCharacters", Hero("Li\nra\tel\x1b"),
                                "Li ra el, le 24 décembre 2025 à 18:07"},
                      LabelCase{"OnlyControlCharacters", Hero("\n\r"),
                                "Elfe 4-4-6-20-4-36, le 24 décembre 2025 à 18:07"},
                      LabelCase{
                          "LongName", Hero("Aelys Fille-des-Vents de la Haute Forêt Dorée"),
                          "Aelys Fille-des-Vents de la Haute Forêt…, le 24 décembre 2025 à 18:07"}),
    [](const auto& info) { return std::string(info.param.name); });

// Everything the player typed is kept at once: a name and notes on a sheet without a single
// action, and each change of them; a race picked and nothing else (a Troll tried, then
// another race looked at) is not a hero yet, and leaves nothing in the folder.
TEST_F(RecentHeroesTest, WordsAreKeptAndARaceAloneIsNot) {
    OpenActiveSheet();
    {
        MessageAnswerer user;
        DoAll({"race Troll", "valider-race", "race Elfe"});
        EXPECT_EQ(user.Answered(), 1) << "the Troll is refused with a message";
    }
    EXPECT_TRUE(KeptFiles().isEmpty()) << KeptFiles().join(QLatin1Char(' ')).toStdString();
    Run(SheetCommand::NewHero);
    EXPECT_TRUE(KeptFiles().isEmpty());

    answers_->names.push_back("Aélys");
    Run(SheetCommand::Name);
    ASSERT_EQ(KeptFiles().size(), 1);
    EXPECT_EQ(Kept()["name"], "Aélys");
    const std::string notes(10'000, 'n');
    answers_->notes.push_back(notes);
    Run(SheetCommand::Notes);
    EXPECT_EQ(Kept()["notes"], notes);
    answers_->names.push_back("Aélys la Sage");
    Run(SheetCommand::Name);
    EXPECT_EQ(Kept()["name"], "Aélys la Sage");
    EXPECT_EQ(KeptFiles().size(), 1);
    // Replaced, the named hero stays among the recent heroes.
    Run(SheetCommand::NewHero);
    ASSERT_EQ(front_->Recent().List().size(), 1u);
    EXPECT_EQ(front_->Recent().List().front().name, QStringLiteral("Aélys la Sage"));
}

// A kept hero knows the file it was last saved to: reopened from the recent heroes, it says
// "enregistré" while that file holds it, and Ctrl+S writes there without asking; once the file
// holds another hero, it says "modifié", and Ctrl+S still writes there.
TEST_F(RecentHeroesTest, AReopenedHeroRemembersItsFile) {
    OpenActiveSheet();
    BuildElfe();
    const QString path = Path("Lirael.veldranox");
    answers_->savePaths << path;
    Run(SheetCommand::Save);
    EXPECT_EQ(Kept()[std::string(ui::RecentHeroes::kHeroFileField)], path.toStdString());
    const auto elfe = Records();
    Run(SheetCommand::NewHero);
    ASSERT_EQ(front_->Recent().List().size(), 1u);
    const QString kept = front_->Recent().List().front().path;

    emit Menu().Menu().aboutToShow();
    ASSERT_EQ(Menu().RecentMenu().actions().size(), 1);
    Menu().RecentMenu().actions().front()->trigger();
    EXPECT_EQ(Records(), elfe);
    EXPECT_EQ(front_->HeroPath(), path);
    EXPECT_FALSE(front_->Session().Unsaved());
    EXPECT_TRUE(front_->Status()->HeroState().contains(QStringLiteral("enregistré")))
        << front_->Status()->HeroState().toStdString();
    MouseClick(controls::ControlsOf(Attribute::Force).plus);
    Run(SheetCommand::Save);
    EXPECT_EQ(answers_->saveAsked, 1) << "Ctrl+S saves where the hero was saved";
    EXPECT_EQ(Contents(path).count("plus Force"), 3);

    // The file now holds another hero: the kept one comes back unsaved, bound to it still.
    Run(SheetCommand::NewHero);
    Write(path, HeroFileOf({controls::RaceOption(Race::Barbare)}, "Lirael"));
    ASSERT_TRUE(front_->OpenFile(kept));
    EXPECT_EQ(front_->HeroPath(), path);
    EXPECT_TRUE(front_->Session().Unsaved());
    EXPECT_TRUE(front_->Status()->HeroState().contains(QStringLiteral("modifié")));
}

// "Nouveau héros" replaces the hero; Ctrl+Z at once brings it back, the same records and
// history, bound again to its file and to its kept copy; undo and redo back to the point it
// was saved at say "enregistré".
TEST_F(RecentHeroesTest, UndoAfterNewBringsBackTheHeroOnTheSheet) {
    OpenActiveSheet();
    BuildElfe();
    const QString path = Path("Lirael.veldranox");
    answers_->savePaths << path;
    Run(SheetCommand::Save);
    MouseClick(controls::ControlsOf(Attribute::Force).plus);
    EXPECT_TRUE(front_->Status()->HeroState().contains(QStringLiteral("modifié")));
    Run(SheetCommand::Undo);
    EXPECT_TRUE(front_->Status()->HeroState().contains(QStringLiteral("enregistré")))
        << front_->Status()->HeroState().toStdString();
    const auto elfe = Records();
    const auto history = DoneNames();
    const QString kept = front_->Recent().Current();

    Type(QKeySequence(QStringLiteral("Ctrl+N")));
    ASSERT_NE(Records(), elfe);
    Type(QKeySequence(QStringLiteral("Ctrl+Z")));
    EXPECT_EQ(Records(), elfe);
    EXPECT_EQ(DoneNames(), history);
    EXPECT_TRUE(MirrorsRecords(*Form2()));
    EXPECT_EQ(front_->HeroPath(), path);
    EXPECT_EQ(front_->Recent().Current(), kept);
    EXPECT_FALSE(front_->Session().Unsaved());
    EXPECT_EQ(front_->Status()->Told(), QStringLiteral("Annulé\u00a0: nouveau héros"));
    Run(SheetCommand::Redo);
    EXPECT_TRUE(front_->Session().Unsaved());
    EXPECT_EQ(KeptFiles().size(), 1);
}

// A write of the hero in progress that fails is told as soon as it fails, not at the next
// change: one change and a quit, and the player has heard of it.
TEST_F(RecentHeroesTest, AFailedKeepIsToldAtTheChangeItFailedFor) {
    OpenActiveSheet();
    DoAll({"race Elfe", "valider-race"});
    const QString current = BlockTheKeptFile();
    QString text;
    MessageAnswerer user([&](QMessageBox& box) { text = box.text(); });
    MouseClick(controls::ControlsOf(Attribute::Force).plus);
    ASSERT_TRUE(QTest::qWaitFor([&] { return user.Answered() == 1; }, 5000));
    EXPECT_TRUE(text.contains(QStringLiteral("Enregistrez-le"))) << text.toStdString();
    MouseClick(controls::ControlsOf(Attribute::Force).plus);
    front_->Recent().Flush();
    QTest::qWait(20);
    EXPECT_EQ(user.Answered(), 1) << "told once";
}

// When the hero in progress cannot be kept, the player is told once, and plays on.
TEST_F(RecentHeroesTest, AFolderThatCannotBeWrittenIsToldOnce) {
    Write(Path("occupe"), "un fichier");
    front_ = std::make_unique<ui::FrontEnd>(Path("occupe/recent"));
    front_->Start();
    OpenActiveSheet();
    QString text;
    MessageAnswerer user([&](QMessageBox& box) { text = box.text(); });
    DoAll({"race Elfe", "valider-race", "plus Force"});
    EXPECT_EQ(user.Answered(), 1);
    EXPECT_TRUE(text.contains(QStringLiteral("Enregistrez-le"))) << text.toStdString();
    EXPECT_EQ(DoneNames(), (std::vector<std::string>{"race Elfe", "valider-race", "plus Force"}));
}

// A hero that cannot be kept, because its folder lies under a file: the player heard so at
// its first step.
class UnkeptHeroTest : public RecentHeroesTest {
protected:
    void BuildUnkept() {
        Write(Path("occupe"), "un fichier");
        front_ = std::make_unique<ui::FrontEnd>(Path("occupe/recent"));
        AnswerDialogs();
        front_->Start();
        OpenActiveSheet();
        MessageAnswerer told;
        DoAll(kSteps);
        ASSERT_EQ(told.Answered(), 1);
    }
    bool Ended() { return front_->Program().Ended(); }
    const std::vector<std::string> kSteps{"race Elfe", "valider-race", "plus Force"};
};

enum class QuitWay { Menu, Button, TitleBar };
void PrintTo(QuitWay way, std::ostream* out) {
    *out << (way == QuitWay::Menu ? "Menu" : way == QuitWay::Button ? "Button" : "TitleBar");
}

class QuitUnkeptHero : public UnkeptHeroTest, public ::testing::WithParamInterface<QuitWay> {
protected:
    void Quit() {
        switch (GetParam()) {
            case QuitWay::Menu: return Run(SheetCommand::Quit);
            case QuitWay::Button: return MouseClick(controls::kQuit);
            case QuitWay::TitleBar: Form2()->close(); return;
        }
    }
};

// Every way out asks first when the hero would be lost: the player who stays has the hero as it
// was; saved elsewhere, it is in its file; let go, the program ends.
TEST_P(QuitUnkeptHero, AsksAndDoesWhatThePlayerSays) {
    BuildUnkept();
    Quit();
    ASSERT_FALSE(Ended()) << "the player stays";
    EXPECT_EQ(DoneNames(), kSteps);
    // Saved elsewhere, though the file dialog is given up first: the program waits for a file.
    answers_->unkept = {ui::UnkeptHeroAnswer::SaveAs, ui::UnkeptHeroAnswer::SaveAs};
    Quit();
    ASSERT_FALSE(Ended()) << "no file given, nothing saved";
    answers_->savePaths << Path("sauve.veldranox");
    Quit();
    ASSERT_TRUE(Ended());
    EXPECT_EQ(answers_->leavings, std::vector<ui::HeroLeaving>(3, ui::HeroLeaving::Quit));
    front_.reset();
    ASSERT_TRUE(QFile::exists(Path("sauve.veldranox")));
    ui::FrontEnd again(Path("ailleurs"));
    again.StartFresh();
    ASSERT_TRUE(again.OpenFile(Path("sauve.veldranox")));
    std::vector<std::string> opened;
    for (const hero::SheetAction* a : again.Session().Done()) opened.push_back(a->name);
    EXPECT_EQ(opened, kSteps);
}

TEST_P(QuitUnkeptHero, LetGoEndsTheProgram) {
    BuildUnkept();
    answers_->unkept = {ui::UnkeptHeroAnswer::LetGo};
    Quit();
    EXPECT_TRUE(Ended());
    EXPECT_EQ(answers_->leavings.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Ways, QuitUnkeptHero,
                         ::testing::Values(QuitWay::Menu, QuitWay::Button, QuitWay::TitleBar),
                         [](const auto& info) {
                             std::ostringstream name;
                             PrintTo(info.param, &name);
                             return name.str();
                         });

// Nothing is asked when nothing would be lost: a hero saved in its file, though it cannot be
// kept, or a hero kept again after a failed write.
TEST_F(UnkeptHeroTest, NothingAskedWhenTheHeroIsSavedOrKept) {
    BuildUnkept();
    answers_->savePaths << Path("sauve.veldranox");
    Run(SheetCommand::Save);
    Run(SheetCommand::Quit);
    EXPECT_TRUE(Ended());
    EXPECT_TRUE(answers_->leavings.empty());

    front_ = std::make_unique<ui::FrontEnd>(HeroFolder());
    AnswerDialogs();
    front_->Start();
    OpenActiveSheet();
    DoAll({"race Elfe", "valider-race"});
    const QString current = BlockTheKeptFile();
    MessageAnswerer told;
    MouseClick(controls::ControlsOf(Attribute::Force).plus);
    ASSERT_TRUE(QTest::qWaitFor([&] { return told.Answered() == 1; }, 5000));
    Run(SheetCommand::Quit);
    ASSERT_FALSE(Ended()) << "the last write failed";
    ASSERT_TRUE(QDir().rmdir(current));
    MouseClick(controls::ControlsOf(Attribute::Force).plus);
    Run(SheetCommand::Quit);
    EXPECT_TRUE(Ended()) << "kept again";
    EXPECT_EQ(answers_->leavings.size(), 1u);
}

// "Nouveau héros", "Ouvrir…" and "Charger un code…" would lose the hero as quitting would:
// they ask the same, and the player who stays keeps the hero on the sheet.
TEST_F(UnkeptHeroTest, ReplacingTheHeroAsksFirst) {
    BuildUnkept();
    answers_->savePaths << Path("avant.veldranox");
    Run(SheetCommand::Save);
    Do("plus Force");  // changed since, and not kept
    const std::vector<std::string> steps = DoneNames();
    answers_->openPaths << Path("avant.veldranox");
    Run(SheetCommand::Open);
    EXPECT_EQ(front_->Status()->Told(), QStringLiteral("Aucun héros ouvert"));
    answers_->codes << QStringLiteral("1B8D-1BG6-WX9");
    Run(SheetCommand::LoadCode);
    EXPECT_EQ(front_->Status()->Told(), QStringLiteral("Aucun code chargé"));
    Run(SheetCommand::NewHero);
    EXPECT_EQ(DoneNames(), steps);
    EXPECT_EQ(answers_->leavings.size(), 3u);

    answers_->unkept = {ui::UnkeptHeroAnswer::LetGo};
    Run(SheetCommand::NewHero);
    EXPECT_TRUE(DoneNames().empty());
    EXPECT_EQ(answers_->leavings, std::vector<ui::HeroLeaving>(4, ui::HeroLeaving::Replace));
}

// The program's own question, in French, with its three answers; Escape stays.
TEST_F(UnkeptHeroTest, TheQuestionSaysWhatIsLost) {
    BuildUnkept();
    answers_->programsBox = true;
    QString text;
    QStringList buttons;
    MessageAnswerer user([&](QMessageBox& box) {
        text = box.text();
        for (QAbstractButton* b : box.buttons()) buttons << b->text();
    });
    Run(SheetCommand::Quit);
    ASSERT_EQ(user.Answered(), 1);
    EXPECT_FALSE(Ended());
    EXPECT_EQ(text, QStringLiteral("Le héros n'a pas pu être gardé. Quitter quand même ?"));
    buttons.sort();
    EXPECT_EQ(buttons, (QStringList{QStringLiteral("Annuler"), QStringLiteral("Enregistrer sous…"),
                                    QStringLiteral("Quitter quand même")}));
}

}  // namespace
}  // namespace ui_test
