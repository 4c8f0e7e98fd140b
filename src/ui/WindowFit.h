// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

namespace ui {

// A window's rectangle moved as little as it takes to lie within `area`: unchanged when it
// fits, and along an axis where it is larger than the area, put at the area's start. An empty
// area (no screen known) leaves it as it is.
inline QRect FitInto(QRect window, const QRect& area) {
    if (area.isEmpty()) return window;
    const auto along = [](int start, int size, int areaStart, int areaSize) {
        if (size >= areaSize) return areaStart;
        if (start < areaStart) return areaStart;
        if (start + size > areaStart + areaSize) return areaStart + areaSize - size;
        return start;
    };
    window.moveTo(along(window.x(), window.width(), area.x(), area.width()),
                  along(window.y(), window.height(), area.y(), area.height()));
    return window;
}

}  // namespace ui
