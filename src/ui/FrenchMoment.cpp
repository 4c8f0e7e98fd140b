// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FrenchMoment.h"

#include <string>

#include "hero/PlayPart.h"
#include "ui/Text.h"

namespace ui {

// The day in words is the journal's, so that the program writes every date one way: the
// locale's own format would say "1 janvier".
QString FrenchMoment(const QDateTime& when) {
    const QDate day = when.date();
    const QTime time = when.time();
    if (!day.isValid() || !time.isValid()) return QString();
    const std::string date = day.toString(QStringLiteral("yyyy-MM-dd")).toStdString();
    return QStringLiteral("%1 à %2:%3")
        .arg(ToQString(hero::DateInFrench(date)))
        .arg(time.hour(), 2, 10, QLatin1Char('0'))
        .arg(time.minute(), 2, 10, QLatin1Char('0'));
}

}  // namespace ui
