// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>

#include "forms/SheetControls.h"
#include "model/ControlDef.h"
#include "rules/race/RaceProfiles.h"

namespace rules::attributes {

using race::Attribute;

// One purchasable attribute of the sheet: its labels and buttons, and what one step gains and
// costs. The price of a step is also the smallest balance that enables the plus button.
struct AttributeRow : forms::form2::controls::AttributeControls {
    Attribute attribute;
    int step;
    int price;
};

// What one step of each attribute gains and costs, in the order of the sheet's rows.
struct Step {
    int gain;
    int price;
};
inline constexpr std::array<Step, race::kAttributeCount> kSteps{{
    {1, 4},  // Point De Vie
    {1, 2},  // Force
    {1, 1},  // Endurance
    {2, 1},  // Initiative
    {1, 2},  // Vitesse
    {2, 1},  // Chance
}};

inline constexpr std::array<AttributeRow, race::kAttributeCount> kAttributeRows = [] {
    std::array<AttributeRow, race::kAttributeCount> rows{};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i] = {forms::form2::controls::kAttributeControls[i], static_cast<Attribute>(i),
                   kSteps[i].gain, kSteps[i].price};
    }
    return rows;
}();

}  // namespace rules::attributes
