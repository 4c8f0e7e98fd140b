// SPDX-License-Identifier: GPL-3.0-or-later
#include "preview/PreviewKeyboard.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QGraphicsView>
#include <QKeySequence>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QToolBar>
#include <QToolButton>

namespace preview {

namespace {

// Makes Qt's print preview usable from the keyboard. ReachableByKeyboard prepares the page view,
// adds a closing button and the print shortcuts, and calls ChainTools, which names the tools and
// links them in tab order. ChainTools looks up the bars and their actions afresh, so it can run
// again after buttons have moved to another bar. The property named here lets it recognise the
// closing button wherever it sits.
constexpr char kCloseTool[] = "veldranoxCloseTool";

// Looks the text up in Qt's own translation context, so that it can be compared with the preview's
// action texts in the language in use; without a translation it comes back unchanged.
QString QtText(const char* text) {
    return QCoreApplication::translate("QPrintPreviewDialog", text);
}

// The widgets that take the focus for one action of a bar: its button, or what a widget of
// the bar holds (the zoom box, the page's number); the holder itself is no stop.
QList<QWidget*> StopsOf(QToolBar& bar, QAction& action) {
    QWidget* tool = bar.widgetForAction(&action);
    if (!tool) return {};
    // Returned before any search inside, so the line edit within an editable combo box does not
    // become a second stop.
    if (qobject_cast<QToolButton*>(tool) || qobject_cast<QComboBox*>(tool)) return {tool};
    QList<QWidget*> inside;
    for (auto* box : tool->findChildren<QComboBox*>()) inside << box;
    for (auto* number : tool->findChildren<QLineEdit*>()) inside << number;
    if (!inside.isEmpty()) tool->setFocusPolicy(Qt::NoFocus);
    return inside;
}

}  // namespace

// Call it once per dialog: each call adds another closing button and another shortcut action.
void ReachableByKeyboard(QPrintPreviewDialog& preview) {
    // The page view is the preview's view inside it, which takes the keys that scroll it.
    if (auto* page = preview.findChild<QPrintPreviewWidget*>()) {
        page->setAccessibleName(QStringLiteral("Page de la fiche"));
        page->setFocusPolicy(Qt::NoFocus);
        if (auto* view = page->findChild<QGraphicsView*>()) {
            view->setAccessibleName(QStringLiteral("Page de la fiche"));
            view->setFocusPolicy(Qt::StrongFocus);
            // The focus Qt gives the page as the preview opens is the view's: one stop.
            page->setFocusProxy(view);
        }
    }
    auto* bar = preview.findChild<QToolBar*>();
    QAction* print = nullptr;
    if (bar) {
        for (QAction* action : bar->actions()) {
            // Stays null if no action bears this text; the print shortcuts are then left out, but
            // the tab order is still set.
            if (action->text() == QtText("Print")) print = action;
        }
        bar->addSeparator();
        QAction* close = bar->addAction(QStringLiteral("Fermer"));
        close->setProperty(kCloseTool, true);
        close->setToolTip(QStringLiteral("Fermer l'aperçu sans imprimer"));
        QObject::connect(close, &QAction::triggered, &preview, &QDialog::reject);
    }
    ChainTools(preview);
    if (!print) return;
    auto* shortcut = new QAction(&preview);
    shortcut->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_P), QKeySequence(Qt::Key_Return),
                            QKeySequence(Qt::Key_Enter)});
    shortcut->setShortcutContext(Qt::WindowShortcut);
    // Forwards to the bar's own print action, so the keys and the button do the same thing.
    QObject::connect(shortcut, &QAction::triggered, print, &QAction::trigger);
    preview.addAction(shortcut);
}

void ChainTools(QPrintPreviewDialog& preview) {
    const QString printText = QtText("Print");
    const QString setupText = QtText("Page setup");
    QList<QWidget*> first;  // "Imprimer", then the page's set-up
    QList<QWidget*> rest;
    QList<QWidget*> last;  // "Fermer"
    for (QToolBar* bar : preview.findChildren<QToolBar*>()) {
        for (QAction* action : bar->actions()) {
            if (action->isSeparator()) continue;
            for (QWidget* stop : StopsOf(*bar, *action)) {
                // Qt gives tool bar buttons no keyboard focus by default, so without this the tab
                // order would pass over them.
                stop->setFocusPolicy(Qt::StrongFocus);
                if (auto* button = qobject_cast<QToolButton*>(stop)) {
                    // The mnemonic mark is dropped, so "&Print" is announced as "Print".
                    button->setAccessibleName(QString(action->text()).remove(QLatin1Char('&')));
                } else if (qobject_cast<QComboBox*>(stop)) {
                    stop->setAccessibleName(QStringLiteral("Zoom"));
                } else {
                    stop->setAccessibleName(QStringLiteral("Numéro de la page"));
                }
                if (action->text() == printText) {
                    // Prepending here and appending the set-up puts print first whichever of the
                    // two the bars list first.
                    first.prepend(stop);
                } else if (action->text() == setupText) {
                    first.append(stop);
                } else if (action->property(kCloseTool).toBool()) {
                    last << stop;
                } else {
                    rest << stop;
                }
            }
        }
    }
    QList<QWidget*> chain;
    if (auto* page = preview.findChild<QPrintPreviewWidget*>()) {
        if (auto* view = page->findChild<QGraphicsView*>()) chain << view;
    }
    chain << first << rest << last;
    // Each call links one pair, so they must run from front to back: view to print, then print to
    // set-up, and so on. A chain of one widget or none makes no call.
    for (qsizetype i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
}

}  // namespace preview
