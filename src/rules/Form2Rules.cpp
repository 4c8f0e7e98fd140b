// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/Form2Rules.h"

#include "rules/attack/AttackRules.h"
#include "rules/attributes/AttributeRules.h"
#include "rules/magic/MagicRules.h"
#include "rules/race/RaceRules.h"
#include "rules/shell/ShellRules.h"

namespace rules {

// Hands the same form to five binders in turn, shell first and magic last, so that each group of
// rules is bound to one shared model.
void BindForm2Rules(model::FormModel& form2) {
    shell::BindForm2Shell(form2);
    race::BindRaceRules(form2);
    attributes::BindAttributeRules(form2);
    attack::BindAttackRules(form2);
    magic::BindMagicRules(form2);
}

}  // namespace rules
