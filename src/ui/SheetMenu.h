// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QString>
#include <span>
#include <vector>

#include "ui/RecentHeroes.h"

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace ui {

// What the sheet's menus and their shortcuts can ask for.
enum class SheetCommand {
    Undo,
    Redo,
    NewHero,
    Open,
    AllHeroes,
    Save,
    SaveAs,
    Print,
    ExportPdf,
    Export,
    CopySheet,
    CopyForChat,
    CopyCode,
    LoadCode,
    Quit,
    Guide,
    Shortcuts,
    About,
    Name,
    Notes,
    RollAttack,
    Rolls,
    ConfirmTroll,
    Play
};

// The menus of the sheet's menu bar, in its order.
enum class SheetMenuTitle { Hero, Edit, Help };

// One entry of the sheet's menus: the one table that the menu bar, the context menu and the
// list of shortcuts are all made from. A command reaches them all by one row here.
struct SheetEntry {
    SheetCommand command;
    SheetMenuTitle menu;
    const char* text;  // UTF-8, with the letter that picks it in the open menu after '&'
    QList<QKeySequence> keys;
    const char* tip;  // what the status bar says of the entry while the pointer is on it
    bool startsGroup = false;
    bool inContextMenu = true;
    // The submenu of its menu that holds it ("&Maître du jeu"), or none; the entries of a
    // submenu follow each other in the table.
    const char* submenu = nullptr;
};

// In the context menu's order; each menu of the bar takes its own entries in the same order.
std::span<const SheetEntry> SheetEntries();
// "&Héros", as the menu bar shows the menu's title.
QString TitleOf(SheetMenuTitle menu);
// The entry's text as the player reads it, without the letter's mark: "Enregistrer sous…".
QString PlainText(const char* text);

// The one who carries the commands out, and says which can apply now.
class SheetCommands {
public:
    virtual ~SheetCommands() = default;
    virtual bool CanRun(SheetCommand command) = 0;
    // Why a command cannot apply now, in French, for the greyed entry's tip; empty when the
    // entry's own greying says enough.
    virtual QString WhyNot(SheetCommand) { return {}; }
    virtual void Run(SheetCommand command) = 0;
    virtual std::vector<RecentHero> RecentList() = 0;
    virtual void OpenRecent(const QString& path) = 0;
};

// The sheet's menus: its menu bar ("Héros", "Édition", "Aide"), opened by the mouse, F10 or
// Alt with a title's letter, and its context menu, opened by a right click, the Menu key or
// Shift+F10; and the entries' shortcuts, which work on the sheet whether a menu is open or
// not. Both menus hold the same actions: an entry that cannot apply is greyed in both, and its
// shortcut does nothing. The actions belong to the window; the context menu pops up over it.
class SheetMenu final : public QObject {
public:
    // Lives as long as `window`, which owns it and the menu bar.
    SheetMenu(QWidget& window, SheetCommands& commands);

    // Greys or ungreys every entry as the commands say now; a greyed one says why in its tip.
    void Refresh();
    // Opens the context menu with its top-left corner at that point of the screen.
    void Popup(const QPoint& globalPos);
    // Opens the context menu over the control that has the focus, as the keyboard asks.
    void PopupAtFocus();
    // Opens the menu bar's first menu, as F10 does.
    void OpenMenuBar();

    QMenu& Menu() { return *menu_; }
    QMenuBar& Bar() { return *bar_; }
    QMenu& BarMenu(SheetMenuTitle title);
    QMenu& RecentMenu() { return *recent_; }
    QAction& Action(SheetCommand command);

protected:
    // Left and Right in a menu of the bar open its neighbour as F10 opens the first one.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FillRecent();
    void OpenBarMenu(std::size_t index);

    QWidget& window_;
    SheetCommands& commands_;
    QMenu* menu_;
    QMenuBar* bar_;
    std::vector<QMenu*> barMenus_;  // by SheetMenuTitle
    QMenu* recent_;
    std::vector<std::pair<SheetCommand, QAction*>> actions_;
};

// Where the keyboard opens a context menu on `window`: over the middle of its focused control,
// or of the window itself when no control has the focus.
QPoint FocusPoint(const QWidget& window);

}  // namespace ui
