// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <cmath>

#include "model/Geometry.h"

namespace ui {

// The windows are laid out in twips; at 96 logical dots to the inch a logical pixel is 15 of
// them, and Qt's own high-DPI scaling takes it from there to the device.
inline constexpr int kTwipsPerPixel = 1440 / 96;

inline int ToPixels(int twips) {
    return static_cast<int>(std::lround(static_cast<double>(twips) / kTwipsPerPixel));
}

// Rounds the edges rather than the size, so that controls that touch in twips touch on screen.
inline QRect ToPixels(const model::Rect& r) {
    const int left = ToPixels(r.left);
    const int top = ToPixels(r.top);
    return QRect(QPoint(left, top),
                 QPoint(ToPixels(r.left + r.width) - 1, ToPixels(r.top + r.height) - 1));
}

}  // namespace ui
