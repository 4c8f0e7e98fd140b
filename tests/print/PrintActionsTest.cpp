// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <functional>

#include "PdfReader.h"
#include "hero/SheetText.h"
#include "print/PrintActions.h"
#include "support/Heroes.h"
#include "support/TempFolder.h"

namespace {

hero::HeroSummary SampleSummary(std::string_view label) {
    session::Sheet sheet;
    for (const testing_support::HeroRecipe& r : testing_support::SampleHeroes()) {
        if (r.label == label) testing_support::Build(r, sheet);
    }
    return hero::Summarise(sheet.Model());
}

// Once the modal window of type W shows, hands it to `act`, which must close it; gives up
// after a few seconds, closing every modal window, so that a test can never hang.
template <class W>
void WhenShown(std::function<void(W&)> act, bool& seen) {
    auto* timer = new QTimer;
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, act, tries, &seen] {
        if (auto* window = qobject_cast<W*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            seen = true;
            act(*window);
            return;
        }
        if (++*tries > 200) {
            timer->stop();
            timer->deleteLater();
            while (QWidget* modal = QApplication::activeModalWidget()) modal->close();
        }
    });
    timer->start(20);
}

// Imprimer… shows Qt's print preview of one page, with no printer set up and off screen,
// and returns once the preview is closed.
TEST(PrintActions, PreviewShowsOnePageAndCloses) {
    bool seen = false;
    int pages = -1;
    WhenShown<QPrintPreviewDialog>(
        [&pages](QPrintPreviewDialog& dialog) {
            auto* preview = dialog.findChild<QPrintPreviewWidget*>();
            if (preview) {
                preview->updatePreview();
                pages = preview->pageCount();
            }
            dialog.reject();
        },
        seen);
    print::ShowPreview(nullptr, SampleSummary("FinishedElfe"), "Aëlys");
    EXPECT_TRUE(seen) << "no preview was shown";
    EXPECT_EQ(pages, 1);
}

// By the keyboard alone: the page view and every tool of the preview take the focus by Tab
// and are named in French, and Ctrl+P runs Qt's "Imprimer", which opens its print dialog.
TEST(PrintActions, PreviewWorksByKeyboard) {
    bool seen = false;
    QStringList unnamed;
    QStringList names;
    bool pageNamed = false;
    bool printAsked = false;
    WhenShown<QPrintPreviewDialog>(
        [&](QPrintPreviewDialog& dialog) {
            if (auto* page = dialog.findChild<QPrintPreviewWidget*>()) {
                pageNamed = !page->accessibleName().isEmpty() &&
                            (page->focusPolicy() & Qt::TabFocus);
            }
            for (QToolBar* bar : dialog.findChildren<QToolBar*>()) {
                for (QAction* action : bar->actions()) {
                    QWidget* tool = bar->widgetForAction(action);
                    if (!tool || action->isSeparator()) continue;
                    if (!(tool->focusPolicy() & Qt::TabFocus)) unnamed << action->text();
                    if (auto* button = qobject_cast<QToolButton*>(tool)) {
                        if (button->accessibleName().isEmpty()) unnamed << action->text();
                        names << button->accessibleName();
                    }
                }
            }
            // Ctrl+P opens Qt's print dialog, which is closed at once.
            WhenShown<QDialog>(
                [&](QDialog& print) {
                    printAsked = true;
                    print.reject();
                },
                printAsked);
            QTest::keyClick(&dialog, Qt::Key_P, Qt::ControlModifier);
            dialog.reject();
        },
        seen);
    print::ShowPreview(nullptr, SampleSummary("FinishedElfe"), "Aëlys");
    ASSERT_TRUE(seen) << "no preview was shown";
    EXPECT_TRUE(pageNamed);
    EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(QStringLiteral(", ")).toStdString();
    EXPECT_TRUE(names.contains(QStringLiteral("Imprimer"))) << names.join(", ").toStdString();
    EXPECT_TRUE(printAsked) << "Ctrl+P did not print";
}

// Copier la fiche puts the same text on the clipboard as the driver's summary holds.
TEST(PrintActions, CopyPutsTheSheetTextOnTheClipboard) {
    const hero::HeroSummary summary = SampleSummary("FinishedFeeWithoutAttack");
    print::CopySheet(summary, "Lys");
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), hero::SheetText(summary, "Lys"));
}

// Exporter en PDF… writes where Qt's own save dialog says, adding the suffix; a place that
// cannot be written gets a message in French and leaves no file.
TEST(PrintActions, ExportWritesWhereTheDialogSaysOrTellsWhyNot) {
    testing_support::TempFolder folder;
    testing_support::WriteFile(folder.File("plain"), "");
    const hero::HeroSummary summary = SampleSummary("FinishedNain");
    const auto saveAs = [](QString path) {
        return [path](QFileDialog& dialog) {
            dialog.selectFile(path);
            static_cast<QDialog&>(dialog).accept();  // as the dialog's own button does
        };
    };
    const QString start = QString::fromStdString(folder.File(""));
    bool seen = false;
    QString openedIn;
    WhenShown<QFileDialog>(
        [&](QFileDialog& dialog) {
            openedIn = dialog.directory().absolutePath();
            saveAs(QString::fromStdString(folder.File("Gimli")))(dialog);
        },
        seen);
    EXPECT_TRUE(print::ExportPdfWithDialog(nullptr, summary, "Gimli", start));
    EXPECT_TRUE(seen);
    EXPECT_EQ(openedIn, QDir(start).absolutePath());
    EXPECT_EQ(print_test::ReadPdf(folder.File("Gimli.pdf")).Info("Title"), "Gimli");

    bool dialogSeen = false;
    bool messageSeen = false;
    QString message;
    WhenShown<QFileDialog>(
        [&](QFileDialog& dialog) {
            WhenShown<QMessageBox>(
                [&message](QMessageBox& box) {
                    message = box.text();
                    box.accept();
                },
                messageSeen);
            saveAs(QString::fromStdString(folder.File("plain/Gimli.pdf")))(dialog);
        },
        dialogSeen);
    EXPECT_FALSE(print::ExportPdfWithDialog(nullptr, summary, "Gimli", start));
    EXPECT_TRUE(dialogSeen && messageSeen);
    EXPECT_TRUE(message.contains(QStringLiteral("dossier"))) << message.toStdString();
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"Gimli.pdf", "plain"}));
}

}  // namespace
