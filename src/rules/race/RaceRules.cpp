#include "rules/race/RaceRules.h"

namespace rules::race {

void BindRaceRules(model::FormModel&) {}

}  // namespace rules::race
