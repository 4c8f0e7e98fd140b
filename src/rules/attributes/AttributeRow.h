#pragma once

#include <array>

#include "forms/Form2.h"
#include "model/ControlDef.h"
#include "rules/race/RaceProfiles.h"

namespace rules::attributes {

using race::Attribute;

// One purchasable attribute of the sheet: its labels, its buttons, and what one step gains
// and costs. The price of a step is also the smallest balance that enables the plus button.
struct AttributeRow {
    Attribute attribute;
    model::ControlId value;
    model::ControlId minimum;
    model::ControlId maximum;
    model::ControlId minus;
    model::ControlId plus;
    int step;
    int price;
};

inline constexpr std::array<AttributeRow, race::kAttributeCount> kAttributeRows = [] {
    using forms::form2::Id;
    return std::array<AttributeRow, race::kAttributeCount>{{
        {Attribute::PointDeVie, Id("Label13"), Id("Label18"), Id("Label19"), Id("Command2"), Id("Command3"), 1, 4},
        {Attribute::Force, Id("Label14"), Id("Label20"), Id("Label21"), Id("Command4"), Id("Command5"), 1, 2},
        {Attribute::Endurance, Id("Label15"), Id("Label22"), Id("Label23"), Id("Command6"), Id("Command7"), 1, 1},
        {Attribute::Initiative, Id("Label16"), Id("Label24"), Id("Label25"), Id("Command8"), Id("Command9"), 2, 1},
        {Attribute::Vitesse, Id("Label53"), Id("Label26"), Id("Label27"), Id("Command12"), Id("Command25"), 1, 2},
        {Attribute::Chance, Id("Label17"), Id("Label28"), Id("Label29"), Id("Command10"), Id("Command11"), 2, 1},
    }};
}();

}  // namespace rules::attributes
