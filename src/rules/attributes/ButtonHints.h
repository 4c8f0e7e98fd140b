#pragma once

#include <string>
#include <string_view>

#include "model/FormModel.h"
#include "rules/attributes/AttributeRow.h"

namespace rules::attributes {

// The attribute's name as its heading on the sheet spells it: "Point De Vie", "Force".
std::string_view AttributeName(const AttributeRow& row);

// What one press of the row's plus button buys and for how much ("+1 Force pour 2
// demi-points"), and, while the button is off, why on a second line ("Il vous reste 1
// demi-point", "Maximum de la race atteint"). Read from the records as they are now.
std::string PlusHint(const model::FormModel& form2, const AttributeRow& row);

// What one press of the row's minus button sells back ("-1 Force, 2 demi-points rendus"), and,
// while it is off, why ("Minimum de la race atteint").
std::string MinusHint(const model::FormModel& form2, const AttributeRow& row);

// The hint of whichever plus or minus button `button` is; empty for every other control.
std::string ButtonHint(const model::FormModel& form2, model::ControlId button);

}  // namespace rules::attributes
