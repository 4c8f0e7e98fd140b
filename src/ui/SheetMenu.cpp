// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SheetMenu.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QWidget>

namespace ui {

namespace {

struct Entry {
    SheetCommand command;
    const char* text;  // UTF-8, with the letter that picks it in the open menu after '&'
    QList<QKeySequence> keys;
    bool startsGroup;
};

// In the menu's order. The recent heroes follow "Ouvrir…", and "Tous les héros…" follows them.
const std::vector<Entry>& Entries() {
    static const std::vector<Entry> entries{
        {SheetCommand::Undo, "&Annuler", {QKeySequence(Qt::CTRL | Qt::Key_Z)}, false},
        {SheetCommand::Redo, "&Rétablir",
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)},
         false},
        {SheetCommand::NewHero, "&Nouveau héros", {QKeySequence(Qt::CTRL | Qt::Key_N)}, true},
        {SheetCommand::Open, "&Ouvrir…", {QKeySequence(Qt::CTRL | Qt::Key_O)}, false},
        {SheetCommand::AllHeroes, "&Tous les héros…", {}, false},
        {SheetCommand::Save, "&Enregistrer", {QKeySequence(Qt::CTRL | Qt::Key_S)}, true},
        {SheetCommand::SaveAs, "Enregistrer &sous…",
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}, false},
        {SheetCommand::Print, "&Imprimer…", {QKeySequence(Qt::CTRL | Qt::Key_P)}, true},
        {SheetCommand::ExportPdf, "Exporter en &PDF…", {QKeySequence(Qt::CTRL | Qt::Key_E)}, false},
        // The sheet has no text field that Ctrl+C would copy from.
        {SheetCommand::CopySheet, "Copier la &fiche", {QKeySequence(Qt::CTRL | Qt::Key_C)}, false},
        {SheetCommand::CopyCode, "Copier le co&de du héros",
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)}, true},
        {SheetCommand::LoadCode, "Char&ger un code…",
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O)}, false},
    };
    return entries;
}

// A hero's name is shown as it is: an ampersand in it picks no entry.
QString Literal(QString text) { return text.replace(QLatin1Char('&'), QStringLiteral("&&")); }

}  // namespace

SheetMenu::SheetMenu(QWidget& window, SheetCommands& commands)
    : QObject(&window), window_(window), commands_(commands), menu_(new QMenu(&window)) {
    menu_->setObjectName(QStringLiteral("SheetMenu"));
    recent_ = new QMenu(QStringLiteral("&Héros récents"), menu_);
    recent_->setObjectName(QStringLiteral("RecentHeroes"));
    for (const Entry& entry : Entries()) {
        if (entry.startsGroup) menu_->addSeparator();
        auto* action = new QAction(QString::fromUtf8(entry.text), &window);
        action->setShortcuts(entry.keys);
        action->setShortcutContext(Qt::WindowShortcut);
        // Qt leaves the keys out of context menus on some desktops; ours always shows them.
        action->setShortcutVisibleInContextMenu(true);
        const SheetCommand command = entry.command;
        connect(action, &QAction::triggered, this, [this, command] {
            if (commands_.CanRun(command)) commands_.Run(command);
        });
        window.addAction(action);
        menu_->addAction(action);
        actions_.emplace_back(command, action);
        if (command == SheetCommand::Open) menu_->addMenu(recent_);
    }
    // Shift+F10 opens the menu as the Menu key does; the platform turns the Menu key itself
    // into a context menu event.
    auto* opener = new QAction(&window);
    opener->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10));
    opener->setShortcutContext(Qt::WindowShortcut);
    connect(opener, &QAction::triggered, this, [this] { PopupAtFocus(); });
    window.addAction(opener);

    connect(menu_, &QMenu::aboutToShow, this, [this] {
        Refresh();
        FillRecent();
    });
    Refresh();
}

void SheetMenu::Refresh() {
    for (auto& [command, action] : actions_) action->setEnabled(commands_.CanRun(command));
}

void SheetMenu::Popup(const QPoint& globalPos) { menu_->popup(globalPos); }

void SheetMenu::PopupAtFocus() { Popup(FocusPoint(window_)); }

QAction& SheetMenu::Action(SheetCommand command) {
    for (auto& [c, action] : actions_) {
        if (c == command) return *action;
    }
    Q_UNREACHABLE();
}

void SheetMenu::FillRecent() {
    recent_->clear();
    const std::vector<RecentHero> heroes = commands_.RecentList();
    for (const RecentHero& hero : heroes) {
        QAction* action = recent_->addAction(Literal(hero.label));
        const QString path = hero.path;
        connect(action, &QAction::triggered, this, [this, path] { commands_.OpenRecent(path); });
    }
    recent_->menuAction()->setEnabled(!heroes.empty());
}

QPoint FocusPoint(const QWidget& window) {
    const QWidget* focus = window.focusWidget();
    if (!focus || !focus->isVisible()) focus = &window;
    return focus->mapToGlobal(focus->rect().center());
}

}  // namespace ui
