#include "rules/Form2Rules.h"

#include "rules/shell/ShellRules.h"

namespace rules {

void BindForm2Rules(model::FormModel& form2) {
    shell::BindForm2Shell(form2);
}

}  // namespace rules
