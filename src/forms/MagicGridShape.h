// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "model/Geometry.h"

namespace forms {

// The magic grid: five colour rows (Blanc, Bleu, Noir, Rouge, Vert) of five boxes. The box of
// row r (0 to 4) and column c (1 to 5) is Check followed by 5r + c.
inline constexpr int kMagicRows = 5;
inline constexpr int kMagicColumns = 5;
inline constexpr int kMagicBoxes = kMagicRows * kMagicColumns;

constexpr int MagicBoxNumber(int row, int column) { return kMagicColumns * row + column; }

constexpr model::Rect MagicBoxRect(int row, int column) {
    return {1080 + 360 * (column - 1), 240 + 240 * row, 255, 255};
}

}  // namespace forms
