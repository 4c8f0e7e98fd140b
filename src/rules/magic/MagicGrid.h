// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>

#include "forms/MagicGridShape.h"
#include "forms/SheetControls.h"
#include "model/FormModel.h"

namespace rules::magic {

// The rows of the grid, top to bottom.
enum class MagicColour { Blanc, Bleu, Noir, Rouge, Vert };

inline constexpr std::array<MagicColour, forms::kMagicRows> kMagicColours{
    MagicColour::Blanc, MagicColour::Bleu, MagicColour::Noir, MagicColour::Rouge,
    MagicColour::Vert};

constexpr int RowOf(MagicColour colour) { return static_cast<int>(colour); }

// The box of a colour's row and a column (1 to 5).
constexpr model::ControlId Box(MagicColour colour, int column) {
    const int number = forms::MagicBoxNumber(RowOf(colour), column);
    return forms::form2::controls::kMagicGridBoxes[static_cast<std::size_t>(number - 1)];
}

// Offers the next box of every row: the first box of each row, and the box after each
// checked one. Never hides a box.
void OpenMagicGrid(model::FormModel& form2);

// Withdraws every offer: hides every unchecked box. Checked boxes stay visible, so the last
// one of each row can still be unchecked.
void CloseMagicGrid(model::FormModel& form2);

}  // namespace rules::magic
