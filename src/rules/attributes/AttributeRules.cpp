#include "rules/attributes/AttributeRules.h"

namespace rules::attributes {

void BindAttributeRules(model::FormModel&) {}

}  // namespace rules::attributes
