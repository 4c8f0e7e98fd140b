#include "rules/magic/MagicRules.h"

namespace rules::magic {

void BindMagicRules(model::FormModel&) {}

}  // namespace rules::magic
