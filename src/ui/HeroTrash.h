// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

namespace ui {

struct RecentHero;

// A file moved to the desktop's trash, and what it takes to put it back.
struct Trashed {
    QString original;  // where it was
    QString inTrash;   // where it is now, in the trash's files/
    QString info;      // its record in the trash's info/, which says where it came from
    QString who;       // the hero as the player knows it: its name, or its race and code
};

// The name a kept hero takes in the trash, so that the player finds it there: its name, or its
// race and its code (or six values), and the day it was last kept, with the hero suffix:
// "Aélys 2026-12-31.veldranox", "Elfe 1B8D-1BG6-WX9 2026-12-31.veldranox".
QString TrashNameOf(const RecentHero& hero);

// The hero as the status bar names it: "Aélys", or "Elfe 1B8D-1BG6-WX9".
QString WhoOf(const RecentHero& hero);

// Moves the file at `path` to the desktop's home trash, the freedesktop.org way: under
// `name` (or "name 2"… when taken) in its files/, with a record in its info/ of where it was
// and when it went. Nothing, and no value, when it cannot go.
std::optional<Trashed> MoveToTrash(const QString& path, const QString& name);

// Puts a file moved to the trash back where it was, and drops its record there; false, and
// nothing moves, when its place is taken again or it is no longer in the trash.
bool PutBack(const Trashed& trashed);

}  // namespace ui
