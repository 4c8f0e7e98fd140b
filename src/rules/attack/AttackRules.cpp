// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/attack/AttackRules.h"

#include "rules/attack/AttackCost.h"
#include "rules/attack/AttackPanel.h"

namespace rules::attack {

// The two calls bind no control and event in common; panel clicks reach the price through the cost
// handlers.
void BindAttackRules(model::FormModel& form2) {
    BindAttackCostRules(form2);
    BindAttackPanel(form2);
}

}  // namespace rules::attack
