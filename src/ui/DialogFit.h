// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGuiApplication>
#include <QScreen>
#include <QSize>
#include <QWidget>

#include "ui/WindowFit.h"

namespace ui {

// Room left around a window for its title bar and borders, which the window manager adds.
inline constexpr QSize kDecorationRoom{16, 48};

// Sizes a window of our own at `wanted`, or at the screen's available area where that is
// smaller, and keeps it within the area: on a small screen or at a large scale its close
// button stays on the screen.
inline void SizeWithinScreen(QWidget& window, QSize wanted) {
    const QScreen* screen = window.screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) {
        window.resize(wanted);
        return;
    }
    const QRect area = screen->availableGeometry();
    const QSize room = (area.size() - kDecorationRoom).expandedTo(QSize(1, 1));
    window.resize(wanted.boundedTo(room).expandedTo(window.minimumSizeHint().boundedTo(room)));
    window.move(FitInto(QRect(window.pos(), window.size() + kDecorationRoom), area).topLeft());
}

}  // namespace ui
