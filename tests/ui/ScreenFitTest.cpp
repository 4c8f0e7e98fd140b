// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFragment>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <optional>
#include <gtest/gtest.h>

#include "HeroFixture.h"
#include "TextPictures.h"
#include "WindowsFixture.h"
#include "forms/SheetControls.h"
#include "ui/FrontEnd.h"
#include "ui/SheetMenu.h"
#include "ui/AllHeroesWindow.h"
#include "ui/CodeDialog.h"
#include "ui/HelpWindows.h"
#include "ui/PlayWindow.h"
#include "ui/ProblemBox.h"
#include "ui/WordsDialog.h"
#include "ui/Twips.h"

// Run on small screens: 1024 x 600, and 1600 x 1000 device pixels at a scale of 2. The sheet
// fits the screen's available area with its bars, its client area scrolled; the help windows
// fit it too, their "Fermer" within it; their texts have a caret.
namespace ui_test {
namespace {

struct HelpCase {
    const char* title;
    void (*show)(QWidget*);
    const char* text;  // the object name of its text, if it has one to read
};

QRect OnScreen(const QWidget& w) { return QRect(w.mapToGlobal(QPoint(0, 0)), w.size()); }

QDialog* Shown(const QString& title) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<QDialog*>(w);
        if (dialog && dialog->isVisible() && dialog->windowTitle() == title) return dialog;
    }
    return nullptr;
}

TEST(ScreenFit, HelpWindowsFitTheScreenWithTheirCloseButton) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    for (const HelpCase& c : {HelpCase{"Guide du joueur", &ui::ShowGuide, "GuideText"},
                              HelpCase{"Raccourcis clavier", &ui::ShowShortcuts, nullptr},
                              HelpCase{"À propos de Veldranox", &ui::ShowAbout, "AboutText"}}) {
        SCOPED_TRACE(c.title);
        c.show(nullptr);
        QDialog* dialog = Shown(QString::fromUtf8(c.title));
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(area.contains(dialog->geometry()))
            << "on a screen of " << area.width() << " x " << area.height();
        const auto buttons = dialog->findChildren<QAbstractButton*>();
        const auto close = std::find_if(buttons.begin(), buttons.end(), [](QAbstractButton* b) {
            return b->text().remove(QLatin1Char('&')) == QStringLiteral("Fermer");
        });
        ASSERT_NE(close, buttons.end());
        const QRect onScreen((*close)->mapToGlobal(QPoint(0, 0)), (*close)->size());
        EXPECT_TRUE(area.contains(onScreen));
        if (c.text) {
            const auto* text = dialog->findChild<QTextBrowser*>(QString::fromUtf8(c.text));
            ASSERT_NE(text, nullptr);
            EXPECT_TRUE(text->textInteractionFlags() & Qt::TextSelectableByKeyboard)
                << "no caret for the arrows";
        }
        dialog->close();
        // Closed, it goes, so that the next test opens one of its own.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A picture of the guide is followed by its alternative text, which a screen reader reads
// where it would meet only an object.
TEST(ScreenFit, TheGuidesPicturesAreReadByTheirWords) {
    ui::ShowGuide(nullptr);
    QDialog* dialog = Shown(QStringLiteral("Guide du joueur"));
    ASSERT_NE(dialog, nullptr);
    const auto* text = dialog->findChild<QTextBrowser*>(QStringLiteral("GuideText"));
    ASSERT_NE(text, nullptr);
    const QString plain = text->document()->toPlainText();
    const std::vector<QTextImageFormat> pictures = PicturesOf(*text->document());
    for (const QTextImageFormat& picture : pictures) {
        const QString alt = picture.property(QTextFormat::ImageAltText).toString();
        EXPECT_FALSE(alt.isEmpty()) << picture.name().toStdString();
        EXPECT_TRUE(plain.contains(alt)) << alt.toStdString();
    }
    EXPECT_FALSE(pictures.empty());
    dialog->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

using ScreenFitSheet = WindowsTest;

// The sheet takes the available area: the menu bar above and the status bar below stay in
// sight, and between them the client area keeps every control at its place and scrolls; each
// control that takes the focus, by Tab or by the play, is scrolled into view.
TEST_F(ScreenFitSheet, TheSheetScrollsBetweenItsBarsAndShowsTheFocus) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    OpenSheet();
    MouseClick(forms::form2::controls::kConfirmRace);  // FICHE and the grid shown
    ui::FormWindow& sheet = *Form2();
    sheet.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&sheet));
    EXPECT_TRUE(area.contains(sheet.frameGeometry()))
        << "on a screen of " << area.width() << " x " << area.height();
    for (QWidget* bar : std::initializer_list<QWidget*>{&front_->Menu()->Bar(), front_->Status()}) {
        ASSERT_TRUE(bar->isVisible());
        EXPECT_TRUE(area.contains(OnScreen(*bar))) << bar->metaObject()->className();
    }
    QScrollArea* scroller = sheet.Scroller();
    ASSERT_NE(scroller, nullptr);
    const QRect seen = OnScreen(*scroller->viewport());
    EXPECT_TRUE(area.contains(seen));

    // At a scale of 2 the page is taller than the room between the bars and scrolls; at
    // 1024 x 600 the controls, which end above the client area's bottom, all fit.
    const bool scrolls = sheet.ClientArea().minimumHeight() > seen.height();
    if (qgetenv("QT_SCALE_FACTOR") == "2") {
        EXPECT_TRUE(scrolls);
    }
    const model::FormModel& m = Sheet();
    bool quitReached = false;
    int scrolledTo = 0;
    for (std::size_t i = 0; i < m.Controls().size(); ++i) {
        const model::ControlState& r = m.Controls()[i];
        SCOPED_TRACE(r.Name());
        const model::ControlId id{static_cast<std::uint16_t>(i)};
        QWidget* w = sheet.ControlWidget(id);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->geometry(), ui::ToPixels(r.def->rect)) << "moved in the client area";
        if (!w->isVisible() || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus)) continue;
        w->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(w->hasFocus());
        EXPECT_TRUE(seen.contains(OnScreen(*w)));
        scrolledTo = std::max(scrolledTo, scroller->verticalScrollBar()->value());
        quitReached = quitReached || id == forms::form2::controls::kQuit;
    }
    EXPECT_TRUE(quitReached);
    EXPECT_EQ(scrolledTo > 0, scrolls);
    // Tab from the last control in the client area's reading order comes back into view too.
    sheet.ControlWidget(forms::form2::controls::kQuit)->setFocus(Qt::TabFocusReason);
    QWidget* before = QApplication::focusWidget();
    QTest::keyClick(before, Qt::Key_Tab);
    QWidget* after = QApplication::focusWidget();
    ASSERT_NE(after, before);
    EXPECT_TRUE(seen.contains(OnScreen(*after))) << after->objectName().toStdString();
}

// Whether the window lies within the available area, and every button of its that shows.
::testing::AssertionResult WithinTheScreen(const QWidget& window) {
    const QRect area = window.screen()->availableGeometry();
    if (!area.contains(window.frameGeometry())) {
        return ::testing::AssertionFailure()
               << window.width() << " x " << window.height() << " at " << window.x() << ", "
               << window.y() << " on a screen of " << area.width() << " x " << area.height();
    }
    int buttons = 0;
    for (const QAbstractButton* b : window.findChildren<QAbstractButton*>()) {
        if (!b->isVisibleTo(&window)) continue;
        ++buttons;
        if (!area.contains(OnScreen(*b))) {
            return ::testing::AssertionFailure()
                   << "its button " << b->text().toStdString() << " is off the screen";
        }
    }
    if (buttons == 0) return ::testing::AssertionFailure() << "no button";
    return ::testing::AssertionSuccess();
}

QWidget* ShownTitled(const QString& title) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->windowTitle().startsWith(title)) return w;
    }
    return nullptr;
}

// Opens a window by `open`, which may return at once or only once the window is closed, and
// reads it once it shows, then closes it; gives up after a few seconds.
::testing::AssertionResult OpenedWithinTheScreen(const QString& title,
                                                 const std::function<void()>& open) {
    std::optional<::testing::AssertionResult> read;
    QTimer poll;
    int tries = 0;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* w = ShownTitled(title);
        if (!w && ++tries < 150) return;
        poll.stop();
        if (!w) {
            read = ::testing::AssertionFailure() << "not shown";
        } else {
            QTest::qWait(50);  // the window's own adjustments once shown
            read = WithinTheScreen(*w);
            w->close();
        }
        while (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    });
    poll.start(20);
    open();
    if (!QTest::qWaitFor([&] { return read.has_value(); }, 5000)) {
        return ::testing::AssertionFailure() << "never read";
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return *read;
}

struct WindowCase {
    const char* title;
    std::function<void()> open;
};

class ScreenFitWindows : public HeroTest {
protected:
    void OpenCode() {
        auto* dialog = new ui::CodeDialog(Form2(), [](const QString&) {
            return ui::CodeVerdict{QStringLiteral("Ce code ne contient aucun héros."), {}};
        });
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->Field().setText(QStringLiteral("1B8D-1BG6-WX8"));
        dialog->show();
        dialog->accept();  // refused: the reason shows, the dialog grows
    }
    void OpenWords(ui::WordsDialog::Kind kind) {
        auto* dialog = new ui::WordsDialog(Form2(), kind, QStringLiteral("Aëlys"));
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->show();
    }
    void OpenPlay() {
        LoadElfe();
        Run(ui::SheetCommand::Play);
        if (!front_->Play()) ADD_FAILURE() << "no play window";
    }
    void LoadElfe() {
        answers_->codes << QStringLiteral("1B8D-1BG6-WX9");
        Run(ui::SheetCommand::LoadCode);
    }
};

// Every dialog and window of the program, opened on the small screen: within it, with every
// button of its on it.
TEST_F(ScreenFitWindows, EveryWindowOpensWithinTheScreenWithItsButtons) {
    OpenActiveSheet();
    const QString longProblem = QStringLiteral("Le héros n'a pas pu être ouvert\u00a0: ") +
                                QStringLiteral("le fichier est illisible. ").repeated(30);
    const std::vector<WindowCase> cases{
        {"Charger un code", [this] { OpenCode(); }},
        {"Nom du héros", [this] { OpenWords(ui::WordsDialog::Kind::Name); }},
        {"Notes", [this] { OpenWords(ui::WordsDialog::Kind::Notes); }},
        {"Tous les héros", [this] { Run(ui::SheetCommand::AllHeroes); }},
        {"Ouvrir", [&] { ui::ShowProblem(Form2(), QStringLiteral("Ouvrir"), longProblem); }},
        {"En jeu", [this] { OpenPlay(); }},
        {"Derniers jets",
         [this] {
             Run(ui::SheetCommand::RollAttack);
             Run(ui::SheetCommand::Rolls);
         }},
        {"Aperçu avant impression", [this] { Run(ui::SheetCommand::Print); }},
    };
    for (const WindowCase& c : cases) {
        SCOPED_TRACE(c.title);
        EXPECT_TRUE(OpenedWithinTheScreen(QString::fromUtf8(c.title), c.open));
    }
}

}  // namespace
}  // namespace ui_test
