// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SheetMenu.h"

#include <QAction>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <string_view>

namespace ui {

namespace {

using C = SheetCommand;
using M = SheetMenuTitle;

QKeySequence Ctrl(Qt::Key key) { return QKeySequence(Qt::CTRL | key); }
QKeySequence CtrlShift(Qt::Key key) { return QKeySequence(Qt::CTRL | Qt::SHIFT | key); }

// A hero's name is shown as it is: an ampersand in it picks no entry.
QString Literal(QString text) { return text.replace(QLatin1Char('&'), QStringLiteral("&&")); }

}  // namespace

std::span<const SheetEntry> SheetEntries() {
    // The recent heroes follow "Ouvrir…", and "Tous les héros…" follows them. The sheet has no text field that Ctrl+C would copy
    // from.
    static const std::vector<SheetEntry> entries{
        {C::Undo, M::Edit, "&Annuler", {Ctrl(Qt::Key_Z)}, "Défait la dernière action"},
        {C::Redo,
         M::Edit,
         "&Rétablir",
         {CtrlShift(Qt::Key_Z), Ctrl(Qt::Key_Y)},
         "Refait l'action défaite"},
        {C::NewHero,
         M::Hero,
         "&Nouveau héros",
         {Ctrl(Qt::Key_N)},
         "Rend la fiche vierge ; le héros remplacé reste parmi les héros récents",
         true},
        {C::Open, M::Hero, "&Ouvrir…", {Ctrl(Qt::Key_O)}, "Ouvre un héros enregistré"},
        {C::AllHeroes,
         M::Hero,
         "&Tous les héros…",
         {},
         "Montre tous les héros gardés, pour en ouvrir, en exporter ou en mettre à la corbeille"},
        {C::Save,
         M::Hero,
         "&Enregistrer",
         {Ctrl(Qt::Key_S)},
         "Écrit le héros dans son fichier",
         true},
        {C::SaveAs,
         M::Hero,
         "Enregistrer &sous…",
         {CtrlShift(Qt::Key_S)},
         "Écrit le héros dans un autre fichier"},
        {C::Print,
         M::Hero,
         "&Imprimer…",
         {Ctrl(Qt::Key_P)},
         "Montre la page du héros et l'imprime",
         true},
        {C::ExportPdf,
         M::Hero,
         "Exporter en &PDF…",
         {Ctrl(Qt::Key_E)},
         "Écrit la page du héros dans un fichier PDF"},
        {C::Export,
         M::Hero,
         "E&xporter…",
         {CtrlShift(Qt::Key_E)},
         "Écrit le héros en texte pour la discussion, en JSON ou pour Foundry VTT"},
        {C::CopySheet,
         M::Edit,
         "Copier la &fiche",
         {Ctrl(Qt::Key_C)},
         "Met la fiche dans le presse-papiers, en texte"},
        // Ctrl+Shift+C stays the code's, as players have learnt it; D as in discussion.
        {C::CopyForChat,
         M::Edit,
         "Copier pour la dis&cussion",
         {CtrlShift(Qt::Key_D)},
         "Met le héros dans le presse-papiers en quelques lignes, pour une discussion ou un "
         "forum"},
        {C::CopyCode,
         M::Edit,
         "Copier le co&de du héros",
         {CtrlShift(Qt::Key_C)},
         "Met le code du héros dans le presse-papiers",
         true},
        {C::LoadCode,
         M::Edit,
         "Char&ger un code…",
         {CtrlShift(Qt::Key_O)},
         "Remplit la fiche avec le héros d'un code"},
        {C::Name,
         M::Edit,
         "&Nom du héros…",
         {QKeySequence(Qt::Key_F2)},
         "Donne un nom au héros, pour la fiche, la page et son fichier",
         true},
        {C::Notes, M::Edit, "No&tes…", {}, "Les notes du joueur sur le héros, gardées avec lui"},
        {C::RollAttack,
         M::Edit,
         "&Lancer l'attaque",
         {Ctrl(Qt::Key_R)},
         "Lance les dés de l'attaque achetée",
         true},
        {C::Rolls, M::Edit, "Derniers &jets…", {}, "Les vingt derniers jets de la partie"},
        {C::Play,
         M::Hero,
         "&Jouer…",
         {QKeySequence(Qt::Key_F5)},
         "Ouvre la fenêtre En jeu : points de vie, bourse, expérience, équipement et journal du "
         "héros terminé",
         true},
        // The game master's, out of a player's way: in a submenu of the bar alone.
        {C::ConfirmTroll,
         M::Hero,
         "&Valider le Troll…",
         {},
         "Réservé au maître du jeu : valide le Troll choisi, que la fiche refuse au joueur",
         true,
         false,
         "&Maître du jeu"},
        {C::Quit,
         M::Hero,
         "&Quitter",
         {Ctrl(Qt::Key_Q)},
         "Ferme le programme, comme QUITTER",
         true,
         false},
        {C::Guide,
         M::Help,
         "&Guide du joueur",
         {QKeySequence(Qt::Key_F1)},
         "Comment créer, garder et jouer un héros",
         false,
         false},
        {C::Shortcuts,
         M::Help,
         "Raccourcis &clavier",
         {},
         "Les touches de chaque commande",
         false,
         false},
        {C::About,
         M::Help,
         "À &propos de Veldranox",
         {},
         "La version, la licence et les polices du programme",
         true,
         false},
    };
    return entries;
}

QString TitleOf(SheetMenuTitle menu) {
    switch (menu) {
        case M::Hero: return QStringLiteral("&Héros");
        case M::Edit: return QStringLiteral("É&dition");
        case M::Help: return QStringLiteral("&Aide");
    }
    // Reached only by a value that is none of the enumerators.
    return {};
}

QString PlainText(const char* text) {
    // "&&" is a shown "&"; any other "&" marks the next letter.
    const QString marked = QString::fromUtf8(text);
    QString plain;
    plain.reserve(marked.size());
    for (qsizetype i = 0; i < marked.size(); ++i) {
        if (marked[i] != u'&' || (i + 1 < marked.size() && marked[i + 1] == u'&'))
            plain += marked[i];
    }
    return plain;
}

SheetMenu::SheetMenu(QWidget& window, SheetCommands& commands)
    : QObject(&window),
      window_(window),
      commands_(commands),
      menu_(new QMenu(&window)),
      bar_(new QMenuBar(&window)) {
    menu_->setObjectName(QStringLiteral("SheetMenu"));
    bar_->setObjectName(QStringLiteral("SheetMenuBar"));
    for (M title : {M::Hero, M::Edit, M::Help}) {
        QMenu* menu = bar_->addMenu(TitleOf(title));
        barMenus_.push_back(menu);
    }
    recent_ = new QMenu(QStringLiteral("&Héros récents"), menu_);
    recent_->setObjectName(QStringLiteral("RecentHeroes"));
    // Each menu of the bar groups its entries as the table does, and apart where entries of
    // other menus stood between them.
    std::vector<const SheetEntry*> lastIn(barMenus_.size(), nullptr);
    const SheetEntry* previous = nullptr;
    for (const SheetEntry& entry : SheetEntries()) {
        auto* action = new QAction(QString::fromUtf8(entry.text), &window);
        action->setShortcuts(entry.keys);
        action->setShortcutContext(Qt::WindowShortcut);
        // Qt leaves the keys out of context menus on some desktops; ours always shows them.
        action->setShortcutVisibleInContextMenu(true);
        action->setStatusTip(QString::fromUtf8(entry.tip));
        const SheetCommand command = entry.command;
        connect(action, &QAction::triggered, this, [this, command] {
            if (commands_.CanRun(command)) commands_.Run(command);
        });
        window.addAction(action);
        actions_.emplace_back(command, action);

        if (entry.inContextMenu) {
            if (entry.startsGroup) menu_->addSeparator();
            menu_->addAction(action);
            if (command == C::Open) menu_->addMenu(recent_);
        }
        const auto index = static_cast<std::size_t>(entry.menu);
        QMenu* bar = barMenus_[index];
        const SheetEntry* last = lastIn[index];
        const bool sameSubmenu = last && last->submenu && entry.submenu &&
                                 std::string_view(last->submenu) == entry.submenu;
        if (sameSubmenu) {
            bar->actions().back()->menu()->addAction(action);
            lastIn[index] = &entry;
            previous = &entry;
            continue;
        }
        if (last && (entry.startsGroup || last != previous)) bar->addSeparator();
        if (entry.submenu) {
            QMenu* submenu = bar->addMenu(QString::fromUtf8(entry.submenu));
            submenu->addAction(action);
            connect(submenu, &QMenu::aboutToShow, this, [this] { Refresh(); });
        } else {
            bar->addAction(action);
        }
        if (command == C::Open) bar->addMenu(recent_);
        lastIn[index] = &entry;
        previous = &entry;
    }
    // Shift+F10 opens the context menu as the Menu key does; the platform turns the Menu key
    // itself into a context menu event.
    auto* opener = new QAction(&window);
    opener->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10));
    opener->setShortcutContext(Qt::WindowShortcut);
    connect(opener, &QAction::triggered, this, [this] { PopupAtFocus(); });
    window.addAction(opener);
    // F10 opens the menu bar, as on the desktops and in the browsers.
    auto* barOpener = new QAction(&window);
    barOpener->setShortcut(QKeySequence(Qt::Key_F10));
    barOpener->setShortcutContext(Qt::WindowShortcut);
    connect(barOpener, &QAction::triggered, this, [this] { OpenMenuBar(); });
    window.addAction(barOpener);

    // A greyed entry says why on its tip: the hero not finished, for "Jouer…".
    menu_->setToolTipsVisible(true);
    for (QMenu* menu : barMenus_) menu->setToolTipsVisible(true);
    const auto beforeShow = [this] {
        Refresh();
        FillRecent();
    };
    connect(menu_, &QMenu::aboutToShow, this, beforeShow);
    for (QMenu* menu : barMenus_) {
        connect(menu, &QMenu::aboutToShow, this, beforeShow);
        menu->installEventFilter(this);
    }
    Refresh();
}

void SheetMenu::Refresh() {
    for (auto& [command, action] : actions_) {
        const bool can = commands_.CanRun(command);
        action->setEnabled(can);
        const QString why = can ? QString() : commands_.WhyNot(command);
        for (const SheetEntry& entry : SheetEntries()) {
            if (entry.command != command) continue;
            const QString tip = QString::fromUtf8(entry.tip);
            action->setStatusTip(why.isEmpty() ? tip : tip + QStringLiteral(" — ") + why);
            // No tip of its own on an entry that can apply: the menu shows only those set.
            action->setToolTip(why);
        }
    }
}

namespace {

// Opened by the keyboard, a menu starts on its first entry that can apply, as it does when Qt
// opens it from its neighbour by an arrow key. The entry becomes current a moment after the
// menu opens: a screen reader, which says only the last of focus moves that come together,
// names the menu first, then the entry.
constexpr int kEntryAfterMs = 250;

void StartOnFirstEntry(QMenu& menu) {
    QTimer::singleShot(kEntryAfterMs, &menu, [&menu] {
        if (!menu.isVisible() || menu.activeAction()) return;
        for (QAction* action : menu.actions()) {
            if (action->isEnabled() && !action->isSeparator() && action->isVisible()) {
                menu.setActiveAction(action);
                return;
            }
        }
    });
}

}  // namespace

void SheetMenu::Popup(const QPoint& globalPos) { menu_->popup(globalPos); }

void SheetMenu::PopupAtFocus() {
    Popup(FocusPoint(window_));
    StartOnFirstEntry(*menu_);
}

void SheetMenu::OpenMenuBar() { OpenBarMenu(0); }

void SheetMenu::OpenBarMenu(std::size_t index) {
    QMenu& menu = *barMenus_[index];
    bar_->setActiveAction(menu.menuAction());
    StartOnFirstEntry(menu);
}

bool SheetMenu::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Left && key != Qt::Key_Right) return false;
    const auto it = std::find(barMenus_.begin(), barMenus_.end(), watched);
    if (it == barMenus_.end()) return false;
    // Right on an entry with a menu of its own opens that one, as Qt does.
    const QAction* current = (*it)->activeAction();
    if (key == Qt::Key_Right && current && current->menu()) return false;
    const std::size_t count = barMenus_.size();
    const auto at = static_cast<std::size_t>(it - barMenus_.begin());
    OpenBarMenu(key == Qt::Key_Right ? (at + 1) % count : (at + count - 1) % count);
    return true;
}

QMenu& SheetMenu::BarMenu(SheetMenuTitle title) {
    return *barMenus_[static_cast<std::size_t>(title)];
}

// Only for commands that are in the table: with any other the loop ends at Q_UNREACHABLE, where
// the behaviour is undefined.
QAction& SheetMenu::Action(SheetCommand command) {
    for (auto& [c, action] : actions_) {
        if (c == command) return *action;
    }
    Q_UNREACHABLE();
}

void SheetMenu::FillRecent() {
    // The entries belong to this menu alone, so clear() deletes them along with their connections,
    // and they do not pile up from one opening to the next.
    recent_->clear();
    const std::vector<RecentHero> heroes = commands_.RecentList();
    for (const RecentHero& hero : heroes) {
        QAction* action = recent_->addAction(Literal(hero.label));
        // Copied into the connection, because the list of heroes is gone by the time the player
        // picks an entry.
        const QString path = hero.path;
        connect(action, &QAction::triggered, this, [this, path] { commands_.OpenRecent(path); });
    }
    // With no kept hero the submenu's entry is greyed in both menus rather than opening on
    // nothing.
    recent_->menuAction()->setEnabled(!heroes.empty());
}

// In screen coordinates, as popup() expects: the middle of the widget that has the window's focus,
// or of the window itself when there is none or it is hidden.
QPoint FocusPoint(const QWidget& window) {
    const QWidget* focus = window.focusWidget();
    if (!focus || !focus->isVisible()) focus = &window;
    return focus->mapToGlobal(focus->rect().center());
}

}  // namespace ui
