// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

namespace ui {

// Says in a warning box over `parent` what went wrong, and waits for the player to close it.
// The text is cut to fit the screen: it may hold a path or a code from outside.
void ShowProblem(QWidget* parent, const QString& title, const QString& text);

// A path as the player's system writes it.
QString ShownPath(const QString& path);

// A text from outside cut to `longest` characters, the cut marked.
QString CutShort(const QString& text, qsizetype longest);

}  // namespace ui
