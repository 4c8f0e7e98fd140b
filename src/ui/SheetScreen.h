// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <string>

class QWidget;

namespace ui {

class FormWindow;
class PlayerQuestions;

// What the commands, the hero's files and the page ask of the windows that show the hero: a
// window to open their dialogs over, the player's answers, the status bar to tell, and the
// sheet drawn again once the hero on it has changed.
class SheetScreen {
public:
    // The sheet's window; null while it is not shown.
    virtual FormWindow* SheetWindow() = 0;
    // The window of every kept hero while it is open, else the sheet: what it asks for opens
    // over it.
    virtual QWidget* KeptHeroesParent() = 0;
    virtual PlayerQuestions& Questions() = 0;
    // Says in the sheet's status bar what the last action did; nothing without a status bar.
    virtual void Tell(const QString& what) = 0;
    virtual bool HasStatusBar() const = 0;
    // Draws the sheet again after its records were all put back, keeping the focus in the
    // play, and tells `said` there.
    virtual void RedrawRebuiltSheet(const std::string& said) = 0;
    // The menus' entries and the status bar's view of the hero follow the hero.
    virtual void BarsFollow() = 0;
    // Shows the window of every kept hero, read again if it is open already.
    virtual void ShowAllHeroes() = 0;
    // Shows "En jeu" for the hero on the sheet.
    virtual void ShowPlay() = 0;

protected:
    ~SheetScreen() = default;
};

}  // namespace ui
