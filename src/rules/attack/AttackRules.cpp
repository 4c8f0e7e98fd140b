#include "rules/attack/AttackRules.h"

namespace rules::attack {

void BindAttackRules(model::FormModel&) {}

}  // namespace rules::attack
