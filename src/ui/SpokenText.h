// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QVariant>
#include <QWidget>

namespace ui {

// What a screen reader reads as a control's description is kept in widget properties, not in
// Qt's own accessible description, whose every change Qt sends out as an event: after an
// action the window tells once what changed, on the control that has the focus, and the other
// descriptions are read when the reader comes to them.
inline constexpr char kDescription[] = "veldranoxDescription";
// What the last action changed, told by the control that has the focus after it; it stands
// for the description until the focus leaves.
inline constexpr char kSaid[] = "veldranoxSaid";

inline QString SpokenDescription(const QWidget& w) {
    if (w.hasFocus()) {
        const QString said = w.property(kSaid).toString();
        if (!said.isEmpty()) return said;
    }
    return w.property(kDescription).toString();
}

}  // namespace ui
