// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QAbstractButton>
#include <QClipboard>
#include <QComboBox>
#include <QPrintDialog>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QGraphicsView>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QPointer>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "PdfReader.h"
#include "hero/SheetText.h"
#include "print/PrintActions.h"
#include "support/FileDialogTyping.h"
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

// The watches of the windows still awaited. A window that never showed must not have its `act`
// run later, in another test, over the references of a test that has ended: every watch left
// ends with the test that set it.
std::vector<QPointer<QTimer>>& Watches() {
    static std::vector<QPointer<QTimer>> watches;
    return watches;
}

class WatchesEndWithTheirTest : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        for (const QPointer<QTimer>& watch : Watches()) delete watch.data();
        Watches().clear();
    }
};

const bool kWatchesEnd = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new WatchesEndWithTheirTest);
    return true;
}();

// Once the modal window of type W shows, hands it to `act`, which must close it; gives up
// after a few seconds, closing every modal window, so that a test can never hang.
template <class W>
void WhenShown(std::function<void(W&)> act, bool& seen) {
    auto* timer = new QTimer;
    Watches().emplace_back(timer);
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

// What the print preview shows as it opens: its pages, the dialog's place on the screen, and
// how large a page is drawn, as a share of its size on paper and of the view.
struct PreviewOpened {
    bool seen = false;
    int pages = -1;
    QRect frame;
    QRect area;
    QPrintPreviewWidget::ZoomMode mode = QPrintPreviewWidget::CustomZoom;
    double zoom = 0;
    int viewHeight = 0;
};

// Waits for the preview to show, reads it and closes it.
void ReadPreviewWhenShown(PreviewOpened& opened) {
    WhenShown<QPrintPreviewDialog>(
        [&opened](QPrintPreviewDialog& dialog) {
            auto* preview = dialog.findChild<QPrintPreviewWidget*>();
            // The dialog's own adjustments come once it is shown.
            QTest::qWait(50);
            if (preview) {
                preview->updatePreview();
                opened.pages = preview->pageCount();
                opened.mode = preview->zoomMode();
                opened.zoom = preview->zoomFactor();
                if (auto* view = preview->findChild<QGraphicsView*>()) {
                    opened.viewHeight = view->viewport()->height();
                }
            }
            opened.frame = dialog.frameGeometry();
            opened.area = dialog.screen()->availableGeometry();
            dialog.reject();
        },
        opened.seen);
}

// Imprimer… shows Qt's print preview of one page, with no printer set up and off screen,
// and returns once the preview is closed. It opens as tall as most of the screen, the whole
// page in view and as large as the view allows: on a screen 1024 pixels high, at 70 % of its
// size on paper or more (Qt's own preview opened at 38.8 %).
TEST(PrintActions, PreviewShowsAWholePageAsLargeAsTheScreenAllows) {
    PreviewOpened opened;
    ReadPreviewWhenShown(opened);
    print::ShowPreview(nullptr, SampleSummary("FinishedElfe"), "Aëlys");
    ASSERT_TRUE(opened.seen) << "no preview was shown";
    EXPECT_EQ(opened.pages, 1);
    EXPECT_TRUE(opened.area.contains(opened.frame)) << opened.frame.height();
    EXPECT_GE(opened.frame.height(), opened.area.height() * 85 / 100);
    EXPECT_EQ(opened.mode, QPrintPreviewWidget::FitInView);
    // A4 at 96 pixels to the inch: 297 mm.
    const double pageHeight = 297 / 25.4 * 96 * opened.zoom;
    EXPECT_LE(pageHeight, opened.viewHeight);
    EXPECT_GE(pageHeight, opened.viewHeight * 0.85) << opened.zoom;
    EXPECT_GE(opened.zoom, 0.7);
}

// Imprimer le groupe… shows the party in the same preview, from which it prints on a printer
// or in a PDF file: the party's page, then each hero's.
TEST(PrintActions, PartyPreviewShowsThePartysPageThenEachHero) {
    const std::vector<hero::SheetContent> party{
        hero::SheetContentOf(SampleSummary("FinishedElfe"), "Aëlys", ""),
        hero::SheetContentOf(SampleSummary("FinishedNain"), "Gimli", "")};
    PreviewOpened opened;
    ReadPreviewWhenShown(opened);
    print::ShowPartyPreview(nullptr, party);
    ASSERT_TRUE(opened.seen) << "no preview was shown";
    EXPECT_EQ(opened.pages, 3);
    EXPECT_EQ(opened.mode, QPrintPreviewWidget::FitInView);

    // Its "Imprimer" opens Qt's print dialog, whose printers end with a PDF file.
    bool previewSeen = false;
    bool printSeen = false;
    QStringList printers;
    WhenShown<QPrintPreviewDialog>(
        [&](QPrintPreviewDialog& preview) {
            WhenShown<QPrintDialog>(
                [&printers](QPrintDialog& dialog) {
                    for (const QComboBox* box : dialog.findChildren<QComboBox*>()) {
                        for (int i = 0; i < box->count(); ++i) printers << box->itemText(i);
                    }
                    dialog.reject();
                },
                printSeen);
            for (QAction* action : preview.findChildren<QAction*>()) {
                if (action->text() == QStringLiteral("Imprimer")) {
                    action->trigger();
                    break;
                }
            }
            preview.reject();
        },
        previewSeen);
    print::ShowPartyPreview(nullptr, party);
    EXPECT_TRUE(previewSeen && printSeen);
    EXPECT_TRUE(printers.contains(QStringLiteral("Imprimer dans un fichier (PDF)")))
        << printers.join(QLatin1Char('|')).toStdString();
}

// By the keyboard alone: the page view and every tool of the preview take the focus by Tab
// and are named in French, and Ctrl+P runs Qt's "Imprimer", which opens its print dialog.
TEST(PrintActions, PreviewWorksByKeyboard) {
    bool seen = false;
    QStringList unnamed;
    QStringList names;
    bool pageNamed = false;
    bool active = false;
    bool printAsked = false;
    WhenShown<QPrintPreviewDialog>(
        [&](QPrintPreviewDialog& dialog) {
            // The page is read and scrolled in the view inside it, which takes the focus.
            if (auto* page = dialog.findChild<QPrintPreviewWidget*>()) {
                const auto* view = page->findChild<QGraphicsView*>();
                pageNamed = !page->accessibleName().isEmpty() && view &&
                            !view->accessibleName().isEmpty() &&
                            (view->focusPolicy() & Qt::TabFocus);
            }
            for (QToolBar* bar : dialog.findChildren<QToolBar*>()) {
                for (QAction* action : bar->actions()) {
                    QWidget* tool = bar->widgetForAction(action);
                    if (!tool || action->isSeparator()) continue;
                    // A button, or the zoom box, or the page's number in what holds it.
                    QList<QWidget*> stops{tool};
                    if (!qobject_cast<QToolButton*>(tool) && !qobject_cast<QComboBox*>(tool)) {
                        stops.clear();
                        for (auto* w : tool->findChildren<QComboBox*>()) stops << w;
                        for (auto* w : tool->findChildren<QLineEdit*>()) stops << w;
                    }
                    if (stops.isEmpty()) unnamed << action->text();
                    for (QWidget* stop : stops) {
                        if (!(stop->focusPolicy() & Qt::TabFocus) ||
                            stop->accessibleName().isEmpty()) {
                            unnamed << action->text();
                        }
                        names << stop->accessibleName();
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
            // A shortcut reaches the active window only: Ctrl+P once the preview is.
            active = QTest::qWaitForWindowActive(&dialog);
            QTest::keyClick(&dialog, Qt::Key_P, Qt::ControlModifier);
            dialog.reject();
        },
        seen);
    print::ShowPreview(nullptr, SampleSummary("FinishedElfe"), "Aëlys");
    ASSERT_TRUE(seen) << "no preview was shown";
    EXPECT_TRUE(pageNamed);
    EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(QStringLiteral(", ")).toStdString();
    EXPECT_TRUE(names.contains(QStringLiteral("Imprimer"))) << names.join(", ").toStdString();
    EXPECT_TRUE(active) << "the preview never had the keyboard";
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
            testing_support::TypeFileName(dialog, path);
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

// Over a file that is there, Qt's save dialog asks first, in French with its full stop and
// its no-break spaces; "Oui" replaces the PDF.
TEST(PrintActions, ExportOverAFileAsksInFrenchFirst) {
    testing_support::TempFolder folder;
    testing_support::WriteFile(folder.File("Gimli.pdf"), "%PDF-1.4 ancien");
    bool dialogSeen = false;
    bool questionSeen = false;
    QString question;
    WhenShown<QFileDialog>(
        [&](QFileDialog& dialog) {
            WhenShown<QMessageBox>(
                [&question](QMessageBox& box) {
                    question = box.text();
                    box.button(QMessageBox::Yes)->click();
                },
                questionSeen);
            testing_support::TypeFileName(dialog, QString::fromStdString(folder.File("Gimli.pdf")));
            static_cast<QDialog&>(dialog).accept();
        },
        dialogSeen);
    EXPECT_TRUE(print::ExportPdfWithDialog(nullptr, SampleSummary("FinishedNain"), "Gimli",
                                           QString::fromStdString(folder.File(""))));
    EXPECT_TRUE(dialogSeen && questionSeen);
    EXPECT_EQ(question, QStringLiteral("Le fichier «\u00a0Gimli.pdf\u00a0» existe déjà.\n"
                                       "Voulez-vous le remplacer\u202f?"));
    EXPECT_EQ(print_test::ReadPdf(folder.File("Gimli.pdf")).Info("Title"), "Gimli");
}

// A "Oui" to Qt's question over a file that is no PDF (a hero, the player's notes) replaces
// nothing: a message says why, and the file stays as it was.
TEST(PrintActions, ExportNeverReplacesAFileThatIsNoPdf) {
    for (const auto& [name, text] : std::vector<std::pair<std::string, std::string>>{
             {"Gimli.veldranox", R"({"format": "veldranox-hero", "version": 2})"},
             {"notes.txt", "mes notes"}}) {
        // Named again: a lambda may not capture a structured binding.
        const std::string file = name;
        const std::string bytes = text;
        testing_support::TempFolder folder;
        testing_support::WriteFile(folder.File(file), bytes);
        bool dialogSeen = false;
        bool questionSeen = false;
        bool messageSeen = false;
        QString message;
        WhenShown<QFileDialog>(
            [&](QFileDialog& dialog) {
                WhenShown<QMessageBox>(
                    [&](QMessageBox& box) {
                        box.button(QMessageBox::Yes)->click();
                        WhenShown<QMessageBox>(
                            [&message](QMessageBox& told) {
                                message = told.text();
                                told.accept();
                            },
                            messageSeen);
                    },
                    questionSeen);
                // Typed as the player does: Qt selects no file that its filter hides.
                auto* typed = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                ASSERT_NE(typed, nullptr);
                typed->setText(QString::fromStdString(file));
                static_cast<QDialog&>(dialog).accept();
            },
            dialogSeen);
        EXPECT_FALSE(print::ExportPdfWithDialog(nullptr, SampleSummary("FinishedNain"), "Gimli",
                                                QString::fromStdString(folder.File(""))));
        EXPECT_TRUE(dialogSeen && questionSeen && messageSeen) << file;
        EXPECT_TRUE(message.contains(QStringLiteral("n'est pas un PDF"))) << message.toStdString();
        EXPECT_EQ(testing_support::ReadFile(folder.File(file)), bytes);
        EXPECT_EQ(folder.Names(), std::vector<std::string>{file});
    }
}

}  // namespace

// Tab goes through the preview in the order a player looks for its tools: from the page, to
// "Imprimer" and the page's set-up, the zoom, the orientation, the pages and the ways to show
// them, "Fermer", and round to the page again; Shift+Tab goes back the same way. With one
// page, the buttons that turn pages are greyed and Tab passes over them.
TEST(PrintActions, PreviewTabOrderGoesFromPrintToClose) {
    const QStringList expected{"Page de la fiche",
                               "Imprimer",
                               "Mise en page",
                               "Ajuster la largeur",
                               "Ajuster la page",
                               "Zoom",
                               "Zoom arrière",
                               "Zoom avant",
                               "Portrait",
                               "Paysage",
                               "Numéro de la page",
                               "Afficher une seule page",
                               "Afficher deux pages",
                               "Afficher un aperçu de toutes les pages",
                               "Fermer",
                               "Page de la fiche"};
    bool seen = false;
    QStringList forward;
    QStringList backward;
    bool closed = false;
    WhenShown<QPrintPreviewDialog>(
        [&](QPrintPreviewDialog& dialog) {
            dialog.activateWindow();
            if (!QTest::qWaitForWindowActive(&dialog)) return dialog.reject();
            QTest::qWait(50);  // the bar laid out once shown
            const auto walk = [&](QStringList& order, Qt::KeyboardModifiers modifiers) {
                for (qsizetype i = 0; i < expected.size(); ++i) {
                    QWidget* w = QApplication::focusWidget();
                    if (!w) return;
                    order << w->accessibleName();
                    if (i + 1 < expected.size()) QTest::keyClick(w, Qt::Key_Tab, modifiers);
                }
            };
            walk(forward, Qt::NoModifier);
            walk(backward, Qt::ShiftModifier);
            // Back at "Fermer", Space closes the preview.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
            if (QApplication::focusWidget()->accessibleName() == QStringLiteral("Fermer")) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
                closed = !dialog.isVisible();
            }
            dialog.reject();
        },
        seen);
    print::ShowPreview(nullptr, SampleSummary("FinishedElfe"), "Aëlys");
    ASSERT_TRUE(seen) << "no preview was shown";
    EXPECT_EQ(forward, expected) << forward.join(" | ").toStdString();
    QStringList reversed(expected.rbegin(), expected.rend());
    EXPECT_EQ(backward, reversed) << backward.join(" | ").toStdString();
    EXPECT_TRUE(closed) << "Fermer did not close the preview";
}
