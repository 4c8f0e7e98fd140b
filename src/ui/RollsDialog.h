// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

#include "hero/AttackRoll.h"

class QWidget;

namespace ui {

// "Derniers jets": the session's last rolls, newest first, each with its time of day,
// "14:32:05 — 1D12+3 : 7 + 3 = 10"; one line saying there is none yet when there is none.
QStringList RollLines(const hero::RollLog& log);

// Shows them in a small dialog until the player closes it.
void ShowRolls(QWidget* parent, const hero::RollLog& log);

}  // namespace ui
