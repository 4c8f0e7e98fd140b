// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>

namespace ui {

// A moment as the menus and the lists say it, in French: "24 décembre 2025 à 18:07", and
// "1er janvier 2027 à 00:00" for the first of a month; empty for a moment that is not one.
QString FrenchMoment(const QDateTime& when);

}  // namespace ui
