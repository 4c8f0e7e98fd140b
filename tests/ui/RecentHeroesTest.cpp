// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMessageBox>
#include <ostream>
#include <string>
#include <vector>

#include "HeroFixture.h"
#include "MessageAnswerer.h"
#include "ui/RecentHeroes.h"

namespace ui_test {
namespace {

using ui::SheetCommand;

class RecentHeroesTest : public HeroTest {
protected:
    QStringList KeptFiles() {
        if (front_) front_->Recent().Flush();
        return QDir(HeroFolder()).entryList({QStringLiteral("*.veldranox")}, QDir::Files);
    }
    QByteArray Kept() {
        front_->Recent().Flush();
        return Contents(front_->Recent().Current());
    }
    QByteArray HeroText() {
        const std::string text = front_->Session().FileText(front_->Session().Name());
        return QByteArray::fromStdString(text);
    }
};

// After every action that changes the hero, its file among the recent heroes holds it whole;
// a click that changes nothing writes nothing, and a hero undone to the fresh sheet leaves no
// empty hero behind.
TEST_F(RecentHeroesTest, EveryChangeIsKept) {
    OpenActiveSheet();
    MouseClick("Option2");  // the race already selected
    EXPECT_TRUE(KeptFiles().isEmpty());
    for (const char* control : {"Option6", "Command1", "Command5", "Check1"}) {
        SCOPED_TRACE(control);
        MouseClick(control);
        ASSERT_EQ(KeptFiles().size(), 1);
        EXPECT_EQ(Kept(), HeroText());
    }
    Run(SheetCommand::Undo);
    EXPECT_EQ(Kept(), HeroText());
    Run(SheetCommand::Redo);
    EXPECT_EQ(Kept(), HeroText());
    EXPECT_TRUE(Kept().contains("magie Blanc 1"));
    // Saving names the hero there too.
    answers_->savePaths << Path("Lirael.veldranox");
    Run(SheetCommand::Save);
    EXPECT_TRUE(Kept().contains("\"name\": \"Lirael\""));
    for (int i = 0; i < 4; ++i) Run(SheetCommand::Undo);
    EXPECT_TRUE(KeptFiles().isEmpty());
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
    EXPECT_TRUE(recent.actions().front()->text().startsWith(QStringLiteral("Elfe, le ")))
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
    MouseClick("Command5");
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
    DoAll({"Option3", "Command1"});
    const auto barbare = Records();
    std::vector<ui::RecentHero> heroes = front_->Recent().List();
    ASSERT_EQ(heroes.size(), 1u);
    EXPECT_TRUE(heroes[0].label.startsWith(QStringLiteral("Elfe, le ")));
    ASSERT_EQ(Menu().RecentMenu().actions().size(), 1);
    Menu().RecentMenu().actions().front()->trigger();
    EXPECT_EQ(Records(), elfe);
    heroes = front_->Recent().List();
    ASSERT_EQ(heroes.size(), 1u);
    EXPECT_TRUE(heroes[0].label.startsWith(QStringLiteral("Barbare, le ")));
    ASSERT_TRUE(front_->OpenFile(heroes[0].path));
    EXPECT_EQ(Records(), barbare);
}

// A hero's name in the menu is shown as it is, an ampersand included.
TEST_F(RecentHeroesTest, NamesAreShownLiterally) {
    OpenActiveSheet();
    MouseClick("Option6");
    answers_->savePaths << Path("Tom & Jerry.veldranox");
    Run(SheetCommand::Save);
    Run(SheetCommand::NewHero);
    emit Menu().Menu().aboutToShow();
    ASSERT_EQ(Menu().RecentMenu().actions().size(), 1);
    EXPECT_TRUE(Menu().RecentMenu().actions().front()->text().startsWith(
        QStringLiteral("Tom && Jerry, le ")));
}

// The list holds the twenty newest heroes, newest first, and passes over what holds none; at
// the start of a session the older files go.
TEST_F(RecentHeroesTest, TwentyNewestFirst) {
    ASSERT_TRUE(QDir().mkpath(HeroFolder()));
    const QDateTime start(QDate(2025, 3, 1), QTime(9, 0));
    for (int i = 0; i < 25; ++i) {
        const QString path = HeroFolder() + QStringLiteral("/h%1.veldranox").arg(i, 2, 10, QChar('0'));
        Write(path, QStringLiteral(R"({"format":"veldranox-hero","name":"n%1","summary":{}})")
                        .arg(i)
                        .toUtf8());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(start.addSecs(60 * i), QFileDevice::FileModificationTime));
    }
    // Among them, newer than most, a file that holds no hero.
    const QString other = HeroFolder() + QStringLiteral("/zz-not-a-hero.veldranox");
    Write(other, "{\"format\":\"autre\"}");
    QFile otherFile(other);
    ASSERT_TRUE(otherFile.open(QIODevice::ReadWrite));
    ASSERT_TRUE(otherFile.setFileTime(start.addSecs(60 * 20 + 30), QFileDevice::FileModificationTime));
    otherFile.close();

    ui::RecentHeroes recent(HeroFolder());
    const std::vector<ui::RecentHero> heroes = recent.List();
    ASSERT_EQ(heroes.size(), 20u);
    EXPECT_EQ(heroes.front().label, QStringLiteral("n24, le 1 mars 2025 à 09:24"));
    EXPECT_EQ(heroes.back().label, QStringLiteral("n5, le 1 mars 2025 à 09:05"));

    front_ = MakeFrontEnd();
    front_->Start();
    EXPECT_EQ(KeptFiles().size(), 21);
    EXPECT_FALSE(KeptFiles().contains(QStringLiteral("h04.veldranox")));
    EXPECT_TRUE(KeptFiles().contains(QStringLiteral("h05.veldranox")));
}

struct LabelCase {
    const char* name;
    const char* file;
    const char* label;
};
void PrintTo(const LabelCase& c, std::ostream* out) { *out << c.name; }

class RecentLabelTest : public ::testing::TestWithParam<LabelCase> {};

// A recent hero is shown by its name, or by its race when it has none, and the time.
TEST_P(RecentLabelTest, NameOrRaceAndTime) {
    const QDateTime when(QDate(2025, 12, 24), QTime(18, 7));
    EXPECT_EQ(ui::RecentLabel(GetParam().file, when), QString::fromUtf8(GetParam().label));
}

INSTANTIATE_TEST_SUITE_P(
    Files, RecentLabelTest,
    ::testing::Values(
        LabelCase{"Named", R"({"format":"veldranox-hero","name":"Lirael","summary":{"race":"Elfe"}})",
                  "Lirael, le 24 décembre 2025 à 18:07"},
        LabelCase{"Unnamed", R"({"format":"veldranox-hero","name":"","summary":{"race":"Fée"}})",
                  "Fée, le 24 décembre 2025 à 18:07"},
        LabelCase{"UnnamedRaceWord", R"({"format":"veldranox-hero","summary":{"race":"Fee"}})",
                  "Fée, le 24 décembre 2025 à 18:07"},
        LabelCase{"NeitherNameNorRace", R"({"format":"veldranox-hero"})",
                  "Héros sans nom, le 24 décembre 2025 à 18:07"},
        LabelCase{"NotAHero", R"({"format":"autre","name":"x"})", ""},
        LabelCase{"NotJson", "Lirael", ""},
        LabelCase{"NotAnObject", "[1,2]", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// When the hero in progress cannot be kept, the player is told once, and plays on.
TEST_F(RecentHeroesTest, AFolderThatCannotBeWrittenIsToldOnce) {
    Write(Path("occupe"), "un fichier");
    front_ = std::make_unique<ui::FrontEnd>(Path("occupe/recent"));
    front_->Start();
    OpenActiveSheet();
    QString text;
    MessageAnswerer user([&](QMessageBox& box) { text = box.text(); });
    DoAll({"Option6", "Command1", "Command5"});
    EXPECT_EQ(user.Answered(), 1);
    EXPECT_TRUE(text.contains(QStringLiteral("Enregistrez-le"))) << text.toStdString();
    EXPECT_EQ(DoneNames(), (std::vector<std::string>{"race Elfe", "valider-race", "plus Force"}));
}

}  // namespace
}  // namespace ui_test
