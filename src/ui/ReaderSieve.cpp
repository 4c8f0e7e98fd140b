// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ReaderSieve.h"

#include <QAccessible>
#include <QApplication>
#include <QHash>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

namespace ui {

namespace {

bool InMenus(const QWidget& w) {
    for (const QWidget* at = &w; at; at = at->parentWidget()) {
        if (qobject_cast<const QMenu*>(at) || qobject_cast<const QMenuBar*>(at)) return true;
    }
    return false;
}

// The last name told of each object, so that a name given again unchanged is not told.
QHash<const QObject*, QString>& NamesTold() {
    static QHash<const QObject*, QString> names;
    return names;
}

bool NameTold(QAccessibleEvent& event) {
    QAccessibleInterface* face = event.accessibleInterface();
    QObject* object = event.object();
    if (!face || !object) return false;
    const QString name = face->text(QAccessible::Name);
    auto& names = NamesTold();
    const auto it = names.constFind(object);
    if (it != names.constEnd() && *it == name) return true;
    if (it == names.constEnd()) {
        QObject::connect(object, &QObject::destroyed, [object] { NamesTold().remove(object); });
    }
    names.insert(object, name);
    return false;
}

bool Dropped(QAccessibleEvent& event) {
    auto* w = qobject_cast<QWidget*>(event.object());
    if (!w || event.child() >= 0) return false;
    switch (event.type()) {
        case QAccessible::Focus:
            // While a menu is open the focus is in it: the window's own comes back only once
            // the menus close.
            return qobject_cast<QMenu*>(QApplication::activePopupWidget()) && !InMenus(*w);
        case QAccessible::NameChanged:
            if (!w->isVisible() && !w->isWindow()) return true;
            return NameTold(event);
        case QAccessible::DescriptionChanged:
        case QAccessible::StateChanged: return !w->isVisible() && !w->isWindow();
        default: return false;
    }
}

void Sieve(QAccessibleEvent* event) {
    if (Dropped(*event)) return;
    // Qt hands the event to the platform when no handler is installed.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(&Sieve);
}

}  // namespace

void InstallReaderSieve() {
    static const bool installed = [] {
        QAccessible::installUpdateHandler(&Sieve);
        return true;
    }();
    (void)installed;
}

}  // namespace ui
