// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QGuiApplication>
#include <QClipboard>
#include <QCursor>
#include <QEnterEvent>
#include <QFocusEvent>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>
#include <QTextBlock>
#include <QImage>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextFormat>
#include <QUrl>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "HeroFixture.h"
#include "TextPictures.h"
#include "MessageAnswerer.h"
#include "forms/SheetControls.h"
#include "hero/HeroCode.h"
#include "ui/HelpWindows.h"
#include "ui/SheetStatus.h"
#include "ui/Text.h"

namespace ui_test {

namespace controls = forms::form2::controls;
using forms::Attribute;
namespace {

using ui::SheetCommand;
using ui::SheetMenuTitle;

// A tooltip as the status bar's one line shows it.
QString OnOneLine(QString text) { return text.replace(QLatin1Char('\n'), QStringLiteral(" — ")); }

QString Plain(QString text) { return text.remove(QRegularExpression(QStringLiteral("&(?!&)"))); }

QStringList Shown(const QMenu& menu) {
    QStringList texts;
    for (const QAction* a : menu.actions()) {
        texts << (a->isSeparator() ? QStringLiteral("-") : Plain(a->text()));
    }
    return texts;
}

// The letter after '&' in a text, lower case; none is an empty string.
QString Letter(const QString& text) {
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("&([^&])")).match(text);
    return m.hasMatch() ? m.captured(1).toLower() : QString();
}

class SheetBarsTest : public HeroTest {
protected:
    ui::SheetStatus& Status() { return *front_->Status(); }
    QMenuBar& Bar() { return Menu().Bar(); }
};

// The menu bar holds "Héros", "Édition", "Aide", each entry in its menu in this order; every
// entry of the context menu is one of the bar's, the same action with the same shortcuts.
TEST_F(SheetBarsTest, TheMenuBarHoldsEveryEntryOfTheContextMenu) {
    OpenActiveSheet();
    QStringList titles;
    for (const QAction* a : Bar().actions()) titles << Plain(a->text());
    EXPECT_EQ(titles, (QStringList{"Héros", "Édition", "Aide"}));
    EXPECT_EQ(Shown(Menu().BarMenu(SheetMenuTitle::Hero)),
              (QStringList{"Nouveau héros", "Ouvrir…", "Héros récents", "Tous les héros…", "-",
                           "Enregistrer", "Enregistrer sous…", "-", "Imprimer…", "Exporter en PDF…",
                           "Exporter…", "-", "Jouer…", "-", "Maître du jeu", "-", "Quitter"}));
    EXPECT_EQ(
        Shown(Menu().BarMenu(SheetMenuTitle::Edit)),
        (QStringList{"Annuler", "Rétablir", "-", "Copier la fiche", "Copier pour la discussion",
                     "-", "Copier le code du héros", "Charger un code…", "-", "Nom du héros…",
                     "Notes…", "-", "Lancer l'attaque", "Derniers jets…"}));
    EXPECT_EQ(Shown(Menu().BarMenu(SheetMenuTitle::Help)),
              (QStringList{"Guide du joueur", "Raccourcis clavier", "-", "À propos de Veldranox"}));
    std::set<const QAction*> inBar;
    for (SheetMenuTitle t : {SheetMenuTitle::Hero, SheetMenuTitle::Edit, SheetMenuTitle::Help}) {
        for (const QAction* a : Menu().BarMenu(t).actions()) inBar.insert(a);
    }
    for (const QAction* a : Menu().Menu().actions()) {
        if (a->isSeparator()) continue;
        EXPECT_TRUE(inBar.count(a)) << Plain(a->text()).toStdString() << " is not in the menu bar";
    }
    EXPECT_EQ(Menu().Action(SheetCommand::Quit).shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
    EXPECT_EQ(Menu().Action(SheetCommand::Guide).shortcut(), QKeySequence(Qt::Key_F1));
}

// Within each menu, and among the titles, no two entries share the letter that Alt or the open
// menu picks them by; every entry says in the status bar what it does.
TEST_F(SheetBarsTest, EveryEntryHasItsOwnLetterAndATip) {
    OpenActiveSheet();
    const auto distinct = [](const QList<QAction*>& actions, const char* where) {
        std::set<QString> letters;
        for (const QAction* a : actions) {
            if (a->isSeparator()) continue;
            const QString letter = Letter(a->text());
            EXPECT_FALSE(letter.isEmpty()) << where << ": " << a->text().toStdString();
            EXPECT_TRUE(letters.insert(letter).second) << where << ": " << a->text().toStdString();
        }
    };
    distinct(Bar().actions(), "the bar");
    for (SheetMenuTitle t : {SheetMenuTitle::Hero, SheetMenuTitle::Edit, SheetMenuTitle::Help}) {
        distinct(Menu().BarMenu(t).actions(), "a menu of the bar");
    }
    for (const ui::SheetEntry& entry : ui::SheetEntries()) {
        EXPECT_FALSE(Menu().Action(entry.command).statusTip().isEmpty()) << entry.text;
    }
}

// F10 opens the menu bar's first menu, as on the desktops; Alt with a title's letter opens that
// menu.
TEST_F(SheetBarsTest, F10AndAltOpenTheMenuBar) {
    OpenActiveSheet();
    QTest::keyClick(Form2()->focusWidget(), Qt::Key_F10);
    const auto shown = [&](SheetMenuTitle title) { return Menu().BarMenu(title).isVisible(); };
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown(SheetMenuTitle::Hero); }));
    QTest::keyClick(&Menu().BarMenu(SheetMenuTitle::Hero), Qt::Key_Escape);
    QTest::keyClick(&Menu().BarMenu(SheetMenuTitle::Hero), Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shown(SheetMenuTitle::Hero); }));
    QTest::keyClick(Form2()->focusWidget(), Qt::Key_D, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown(SheetMenuTitle::Edit); }));
    QTest::keyClick(&Menu().BarMenu(SheetMenuTitle::Edit), Qt::Key_Escape);
}

// Ctrl+Q does what "QUITTER" does, at once, even with an unsaved hero.
TEST_F(SheetBarsTest, CtrlQEndsTheProgram) {
    OpenActiveSheet();
    MessageAnswerer user;
    BuildElfe();
    Type(QKeySequence(QStringLiteral("Ctrl+Q")));
    EXPECT_TRUE(front_->Program().Ended());
    EXPECT_EQ(user.Answered(), 0);
}

struct TellCase {
    const char* name;
    std::vector<std::string> steps;  // as HeroTest::Do reads them
    SheetCommand command;
    const char* told;  // "%1" stands for the scratch folder's hero file name
};
void PrintTo(const TellCase& c, std::ostream* out) { *out << c.name; }

class StatusTellsTest : public SheetBarsTest, public ::testing::WithParamInterface<TellCase> {};

// After an entry of the menus, the status bar says what it did, and its message is the name
// that a screen reader hears.
TEST_P(StatusTellsTest, SaysWhatTheEntryDid) {
    OpenActiveSheet();
    MessageAnswerer user;
    DoAll(GetParam().steps);
    answers_->savePaths << Path("aelys.veldranox");
    Run(GetParam().command);
    const QString told = QString::fromUtf8(GetParam().told);
    EXPECT_EQ(Status().Told(), told);
    EXPECT_EQ(Status().Shown(), told);
    const auto* message = Status().findChild<QLabel*>(QStringLiteral("StatusMessage"));
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->accessibleName(), told);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, StatusTellsTest,
    ::testing::Values(
        TellCase{
            "Save", {"race Elfe"}, SheetCommand::Save, "Héros enregistré dans « aelys.veldranox »"},
        TellCase{"CopySheet", {}, SheetCommand::CopySheet, "Fiche copiée"},
        TellCase{
            "NewHero", {"race Elfe"}, SheetCommand::NewHero, "Nouveau héros : la fiche est vierge"},
        TellCase{"Undo",
                 {"race Elfe", "valider-race", "plus Force"},
                 SheetCommand::Undo,
                 "Annulé : + Force"},
        TellCase{"Redo",
                 {"race Elfe", "valider-race", "undo"},
                 SheetCommand::Redo,
                 "Rétabli : valider la race"},
        TellCase{"OpenGivenUp", {}, SheetCommand::Open, "Aucun héros ouvert"}),
    [](const auto& info) { return std::string(info.param.name); });

// The code copied is said with the code itself.
TEST_F(SheetBarsTest, TheCodeCopiedIsSaid) {
    OpenActiveSheet();
    BuildElfe();
    Run(SheetCommand::CopyCode);
    const QString code = QGuiApplication::clipboard()->text();
    EXPECT_EQ(Status().Told(), QStringLiteral("Code copié : ") + code);
    EXPECT_TRUE(hero::DecodeCode(code.toStdString()).hero.has_value());
}

// On the right, the hero as it stands: its race or name, whether it is saved, and once every
// demi-point is spent, that it is finished.
TEST_F(SheetBarsTest, TheRightSideShowsTheHeroAsItStands) {
    OpenActiveSheet();
    MessageAnswerer user;
    EXPECT_EQ(Status().HeroState(), QStringLiteral("Homme/Femme — fiche vierge"));
    DoAll({"race Elfe", "valider-race"});
    EXPECT_EQ(Status().HeroState(), QStringLiteral("Elfe — non enregistré"));
    answers_->savePaths << Path("aelys.veldranox");
    Run(SheetCommand::Save);
    EXPECT_EQ(Status().HeroState(), QStringLiteral("aelys — enregistré"));
    MouseClick(controls::ControlsOf(Attribute::Force).plus);
    EXPECT_EQ(Status().HeroState(), QStringLiteral("aelys — modifié"));
    answers_->codes << QStringLiteral("1B8D-1BG6-WX9");
    Run(SheetCommand::LoadCode);
    EXPECT_EQ(Status().HeroState(), QStringLiteral("Elfe — non enregistré — Héros terminé"));
    EXPECT_EQ(user.Answered(), 0);
}

// The control under the pointer, or with the focus, has its help in the status bar: the same
// text as its tooltip, why it is greyed included; it follows a press that changes it.
TEST_F(SheetBarsTest, TheStatusBarShowsTheHelpOfTheControlUnderThePointerOrFocus) {
    OpenActiveSheet();
    DoAll({"race Elfe", "valider-race"});
    QWidget* minus = Widget(controls::ControlsOf(Attribute::Force)
                                .minus);  // the "-" of Force, greyed at the race's minimum
    ASSERT_FALSE(minus->isEnabled());
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(minus, &enter);
    EXPECT_EQ(Status().Shown(), OnOneLine(minus->toolTip()));
    EXPECT_TRUE(Status().Shown().contains(QStringLiteral("Minimum")))
        << Status().Shown().toStdString();
    // A press elsewhere ungreys it: the help under the pointer follows.
    const QString greyed = minus->toolTip();
    Button(controls::ControlsOf(Attribute::Force).plus)->click();
    ASSERT_TRUE(minus->isEnabled());
    ASSERT_NE(minus->toolTip(), greyed);
    EXPECT_EQ(Status().Shown(), OnOneLine(minus->toolTip()));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(minus, &leave);
    EXPECT_EQ(Status().Shown(), QString());

    QWidget* plus = Widget(controls::ControlsOf(Attribute::Force).plus);
    plus->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(Status().Shown(), OnOneLine(plus->toolTip()));
}

// What a dialog did stays in view as the dialog closes: the sheet taking the focus back, and
// the pointer that rested on a control meeting it again, bring back no help over the news. The
// focus or the pointer moving on does.
TEST_F(SheetBarsTest, TheNewsOfADialogStaysAsTheSheetComesBack) {
    OpenActiveSheet();
    MessageAnswerer user;
    DoAll({"Option6", "Command1"});
    QWidget* plus = Widget("Command5");
    ASSERT_FALSE(plus->toolTip().isEmpty());
    plus->setFocus(Qt::TabFocusReason);
    QEnterEvent rest(QPointF(2, 2), QPointF(2, 2), QCursor::pos());
    QApplication::sendEvent(plus, &rest);
    ASSERT_EQ(Status().Shown(), OnOneLine(plus->toolTip()));
    answers_->savePaths << Path("aelys.veldranox");
    Run(SheetCommand::Save);
    const QString told = QStringLiteral("Héros enregistré dans «\u00a0aelys.veldranox\u00a0»");
    ASSERT_EQ(Status().Shown(), told);

    QFocusEvent back(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(plus, &back);
    QFocusEvent afterMenu(QEvent::FocusIn, Qt::PopupFocusReason);
    QApplication::sendEvent(plus, &afterMenu);
    QEnterEvent again(QPointF(2, 2), QPointF(2, 2), QCursor::pos());
    QApplication::sendEvent(plus, &again);
    EXPECT_EQ(Status().Shown(), told);

    QFocusEvent moved(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(plus, &moved);
    EXPECT_EQ(Status().Shown(), OnOneLine(plus->toolTip()));
    EXPECT_EQ(user.Answered(), 0);
}

QString ReadmeSection() {
    QFile file(QStringLiteral(VELDRANOX_README));
    if (!file.open(QIODevice::ReadOnly)) return QStringLiteral("<no README>");
    const QString readme = QString::fromUtf8(file.readAll());
    const qsizetype start = readme.indexOf(QStringLiteral("\n## Pour les joueurs\n"));
    if (start < 0) return QStringLiteral("<no section>");
    const qsizetype end = readme.indexOf(QStringLiteral("\n## "), start + 1);
    return readme.mid(start + 1, end < 0 ? -1 : end - start);
}

// The guide the program carries is the README's "Pour les joueurs", word for word.
TEST(PlayersGuide, IsTheReadmesSection) {
    const QString guide = ui::GuideMarkdown();
    ASSERT_FALSE(guide.isEmpty());
    EXPECT_TRUE(guide.startsWith(QStringLiteral("## Pour les joueurs\n")));
    EXPECT_EQ(guide, ReadmeSection());
}

template <class Window>
Window* Open(const char* name) {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->objectName() == QLatin1String(name) && top->isVisible()) {
            return qobject_cast<Window*>(top);
        }
    }
    return nullptr;
}

// F1 opens the guide with its table of contents, its pictures built in, the text in reach of
// the keyboard; Escape closes it.
TEST_F(SheetBarsTest, F1OpensTheGuideAndEscapeClosesIt) {
    OpenActiveSheet();
    Type(QKeySequence(Qt::Key_F1));
    auto* guide = Open<QDialog>("Guide");
    ASSERT_NE(guide, nullptr);
    auto* contents = guide->findChild<QListWidget*>(QStringLiteral("GuideContents"));
    auto* text = guide->findChild<QTextBrowser*>(QStringLiteral("GuideText"));
    ASSERT_TRUE(contents && text);
    QStringList headings;
    for (int i = 0; i < contents->count(); ++i) headings << contents->item(i)->text().trimmed();
    EXPECT_TRUE(headings.contains(QStringLiteral("Créer un héros pas à pas")))
        << headings.join(',').toStdString();
    EXPECT_TRUE(headings.contains(QStringLiteral("Avec un lecteur d'écran")));
    EXPECT_NE(text->focusPolicy(), Qt::NoFocus);
    EXPECT_FALSE(text->accessibleName().isEmpty());
    // A picture of the section is found among the built-in ones.
    EXPECT_FALSE(text->document()
                     ->resource(QTextDocument::ImageResource,
                                QUrl(QStringLiteral("docs/images/form2-hero.png")))
                     .isNull());
    // Picking a heading in the contents brings it to the text's cursor.
    contents->setCurrentRow(static_cast<int>(headings.indexOf(QStringLiteral("Le code du héros"))));
    EXPECT_EQ(text->textCursor().block().text(), QStringLiteral("Le code du héros"));
    QTest::keyClick(text, Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Open<QDialog>("Guide") == nullptr; }));
}

// "Raccourcis clavier" lists every entry of the menus' table that has keys, with those keys,
// menu by menu.
TEST_F(SheetBarsTest, TheShortcutsListIsTheMenusTable) {
    OpenActiveSheet();
    Run(SheetCommand::Shortcuts);
    auto* list = Open<QDialog>("Shortcuts");
    ASSERT_NE(list, nullptr);
    auto* table = list->findChild<QTableWidget*>(QStringLiteral("ShortcutsTable"));
    ASSERT_NE(table, nullptr);
    int withKeys = 0;
    for (const ui::SheetEntry& entry : ui::SheetEntries()) withKeys += !entry.keys.isEmpty();
    EXPECT_EQ(table->rowCount(), withKeys);
    EXPECT_EQ(table->item(0, 0)->text(), QStringLiteral("Héros"));
    int row = 0;
    for (const ui::SheetEntry& entry : ui::EntriesWithKeys()) {
        ASSERT_LT(row, table->rowCount());
        EXPECT_EQ(table->item(row, 0)->text(), ui::PlainText(ui::TitleOf(entry.menu).toUtf8()));
        EXPECT_EQ(table->item(row, 1)->text(), ui::PlainText(entry.text));
        EXPECT_TRUE(table->item(row, 2)->text().contains(
            entry.keys.front().toString(QKeySequence::NativeText)));
        ++row;
    }
    EXPECT_EQ(row, table->rowCount());
    QTest::keyClick(table, Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Open<QDialog>("Shortcuts") == nullptr; }));
}

// The about box gives the version, the program's licence and its fonts', in French; the fonts'
// licence is a tab away, and its link leads there: French words, then the licence's own text,
// wrapped to the window in the face of the text around it.
TEST_F(SheetBarsTest, TheAboutBoxNamesTheLicencesInFrench) {
    OpenActiveSheet();
    Run(SheetCommand::About);
    auto* about = Open<QDialog>("About");
    ASSERT_NE(about, nullptr);
    auto* tabs = about->findChild<QTabWidget*>(QStringLiteral("AboutTabs"));
    auto* text = about->findChild<QTextBrowser*>(QStringLiteral("AboutText"));
    auto* licence = about->findChild<QTextBrowser*>(QStringLiteral("FontLicenceText"));
    ASSERT_TRUE(tabs && text && licence);
    const QString said = text->toPlainText();
    EXPECT_TRUE(said.contains(QStringLiteral("GNU General Public License, version 3")));
    EXPECT_TRUE(said.contains(QStringLiteral("Liberation Sans")));
    EXPECT_TRUE(said.contains(QStringLiteral("logiciel libre")));
    // Nothing of the note for developers that opens the font folder's licence file.
    for (const QTextBrowser* shown : {text, licence}) {
        EXPECT_FALSE(
            shown->toPlainText().contains(QStringLiteral("The font files in this folder")));
        EXPECT_FALSE(shown->toHtml().contains(QStringLiteral("<pre")));
    }
    EXPECT_EQ(tabs->currentWidget(), text);
    emit text->anchorClicked(QUrl(QStringLiteral("#polices")));
    EXPECT_EQ(tabs->currentWidget(), licence);
    const QString own = licence->toPlainText();
    EXPECT_TRUE(own.startsWith(QStringLiteral("Les polices Veldranox Sans et Veldranox Mono")));
    EXPECT_TRUE(own.contains(QStringLiteral("Liberation Sans et Liberation Mono")));
    EXPECT_TRUE(own.contains(QStringLiteral("SIL OPEN FONT LICENSE Version 1.1")));
    EXPECT_TRUE(own.contains(QStringLiteral("Copyright (c) 2012 Red Hat, Inc.")));
    // A paragraph of the licence is one line of text, which wraps: no scrolling sideways.
    EXPECT_TRUE(own.contains(QStringLiteral(
        "PREAMBLE The goals of the Open Font License (OFL) are to stimulate worldwide")));
    EXPECT_EQ(licence->lineWrapMode(), QTextEdit::WidgetWidth);
    QApplication::processEvents();
    EXPECT_EQ(licence->horizontalScrollBar()->maximum(), 0);
    about->close();
}

// The guide is for players: none of the commands that build or install the program, which
// are the developers' part of the README; its pictures are shown at their own size, as large
// as the window they show, and the guide opens wide enough for the sheet's.
TEST_F(SheetBarsTest, TheGuideHoldsNoBuildCommandAndShowsPicturesAtTheirSize) {
    const QString guide = ui::GuideMarkdown();
    for (const char* command :
         {"cmake", "cpack", "scripts/", "install-deps", "sudo", "apt install", "build/", ".deb"}) {
        EXPECT_FALSE(guide.contains(QLatin1String(command))) << command;
    }
    OpenActiveSheet();
    Type(QKeySequence(Qt::Key_F1));
    auto* window = Open<QDialog>("Guide");
    ASSERT_NE(window, nullptr);
    auto* text = window->findChild<QTextBrowser*>(QStringLiteral("GuideText"));
    ASSERT_NE(text, nullptr);
    const std::vector<QTextImageFormat> pictures = PicturesOf(*text->document());
    for (const QTextImageFormat& image : pictures) {
        const QImage drawn = text->document()
                                 ->resource(QTextDocument::ImageResource, QUrl(image.name()))
                                 .value<QImage>();
        ASSERT_FALSE(drawn.isNull()) << image.name().toStdString();
        // No size of its own set, or its picture's: never scaled.
        EXPECT_TRUE(image.width() == 0 || image.width() == drawn.width())
            << image.name().toStdString() << " at " << image.width();
        EXPECT_TRUE(image.height() == 0 || image.height() == drawn.height());
    }
    EXPECT_GE(pictures.size(), 2u);
    // The sheet's picture is as wide as the sheet: the text has the room to show it whole.
    const QImage sheet = text->document()
                             ->resource(QTextDocument::ImageResource,
                                        QUrl(QStringLiteral("docs/images/form2-hero.png")))
                             .value<QImage>();
    EXPECT_GE(text->viewport()->width(), sheet.width());
    // Wider pictures scroll; the guide opens on the start of its lines all the same.
    EXPECT_EQ(text->horizontalScrollBar()->value(), 0);
    window->close();
}

}  // namespace
}  // namespace ui_test
