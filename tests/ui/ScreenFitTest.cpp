// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QScreen>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFragment>
#include <gtest/gtest.h>

#include "ui/HelpWindows.h"

// Run on small screens: 1024 x 600, and 1600 x 1000 device pixels at a scale of 2. The help
// windows fit the screen's available area, their "Fermer" within it; their texts have a caret.
namespace ui_test {
namespace {

struct HelpCase {
    const char* title;
    void (*show)(QWidget*);
    const char* text;  // the object name of its text, if it has one to read
};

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
        EXPECT_TRUE(area.contains(dialog->geometry())) << "on a screen of " << area.width()
                                                       << " x " << area.height();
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
    int pictures = 0;
    for (QTextBlock block = text->document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (!format.isImageFormat()) continue;
            ++pictures;
            const QString alt = format.property(QTextFormat::ImageAltText).toString();
            EXPECT_FALSE(alt.isEmpty()) << format.toImageFormat().name().toStdString();
            EXPECT_TRUE(plain.contains(alt)) << alt.toStdString();
        }
    }
    EXPECT_GT(pictures, 0);
    dialog->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
}  // namespace ui_test
