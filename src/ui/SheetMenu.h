// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <vector>

#include "ui/RecentHeroes.h"

class QAction;
class QMenu;
class QWidget;

namespace ui {

// What the sheet's context menu and its shortcuts can ask for.
enum class SheetCommand {
    Undo, Redo, NewHero, Open, AllHeroes, Save, SaveAs, Print, ExportPdf, CopySheet, CopyCode,
    LoadCode
};

// The one who carries the commands out, and says which can apply now.
class SheetCommands {
public:
    virtual ~SheetCommands() = default;
    virtual bool CanRun(SheetCommand command) = 0;
    virtual void Run(SheetCommand command) = 0;
    virtual std::vector<RecentHero> RecentList() = 0;
    virtual void OpenRecent(const QString& path) = 0;
};

// The sheet's context menu, opened by a right click, the Menu key or Shift+F10, and its
// entries' shortcuts, which work on the sheet whether the menu is open or not. An entry that
// cannot apply is greyed and its shortcut does nothing. It adds no control to the window: the
// actions belong to the window, the menu pops up over it.
class SheetMenu final : public QObject {
public:
    // Lives as long as `window`, which owns it.
    SheetMenu(QWidget& window, SheetCommands& commands);

    // Greys or ungreys every entry as the commands say now.
    void Refresh();
    // Opens the menu with its top-left corner at that point of the screen.
    void Popup(const QPoint& globalPos);
    // Opens the menu over the control that has the focus, as the keyboard asks.
    void PopupAtFocus();

    QMenu& Menu() { return *menu_; }
    QMenu& RecentMenu() { return *recent_; }
    QAction& Action(SheetCommand command);

private:
    void FillRecent();

    QWidget& window_;
    SheetCommands& commands_;
    QMenu* menu_;
    QMenu* recent_;
    std::vector<std::pair<SheetCommand, QAction*>> actions_;
};

// Where the keyboard opens a context menu on `window`: over the middle of its focused control,
// or of the window itself when no control has the focus.
QPoint FocusPoint(const QWidget& window);

}  // namespace ui
