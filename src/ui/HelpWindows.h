// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <vector>

#include "ui/SheetMenu.h"

class QWidget;

namespace ui {

// The players' guide as the program carries it: the README's "Pour les joueurs", built in.
QString GuideMarkdown();

// The entries that have keys, as "Raccourcis clavier" lists them: menu by menu, in the menu
// bar's order, each menu's in its own.
std::vector<SheetEntry> EntriesWithKeys();

// The windows of the sheet's "Aide" menu. Each is one window at a time, beside the sheet, read
// by the keyboard (Tab between its parts) and a screen reader, and closed by Escape.
// The players' guide, with its table of contents.
void ShowGuide(QWidget* sheet);
// Every shortcut of the sheet's menus, from the menus' own table.
void ShowShortcuts(QWidget* sheet);
// The program's version, its licence and that of its fonts.
void ShowAbout(QWidget* sheet);

}  // namespace ui
