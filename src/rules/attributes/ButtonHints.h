// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "model/FormModel.h"
#include "rules/attributes/AttributeRow.h"

namespace rules::attributes {

// The attribute's name as its heading on the sheet spells it: "Point De Vie", "Force".
std::string_view AttributeName(const AttributeRow& row);

// What one press of the row's plus button buys and for how much ("+1 Force pour 2
// demi-points"), then, on a second line, the race's maximum ("Maximum de la race : 8") or,
// while the button is off, why ("Il vous reste 1 demi-point", "Maximum de la race atteint :
// 8", "Une fée ne peut pas augmenter Force"). Read from the records as they are now.
std::string PlusHint(const model::FormModel& form2, const AttributeRow& row);

// What one press of the row's minus button sells back ("-1 Force, 2 demi-points rendus"), then
// the race's minimum ("Minimum de la race : 1"), or, while it is off there, "Minimum de la race
// atteint : 1".
std::string MinusHint(const model::FormModel& form2, const AttributeRow& row);

// The hint of whichever plus or minus button `button` is; empty for every other control.
std::string ButtonHint(const model::FormModel& form2, model::ControlId button);

// Why that plus or minus button is off, as its hint says it; empty while it is on.
std::string ButtonOffReason(const model::FormModel& form2, model::ControlId button);

// What a press of the row's buttons changes for the player, as it stands now: "Force : 4, 76
// demi-points restants".
std::string RowStatus(const model::FormModel& form2, const AttributeRow& row);

}  // namespace rules::attributes
