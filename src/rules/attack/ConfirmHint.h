// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "model/FormModel.h"

namespace rules::attack {

// The hint of the panel's "Valider": while it is on, what it buys ("Acheter 2D6+3 pour 20
// demi-points"); while it is off, every obstacle that holds, one a line and each with its
// numbers ("Coût trop bas : 5 demi-points pour un minimum de 11").
std::string ConfirmHint(const model::FormModel& form2);

}  // namespace rules::attack
