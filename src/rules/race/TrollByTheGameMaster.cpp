// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/race/TrollByTheGameMaster.h"

#include "forms/SheetControls.h"
#include "rules/race/RaceRules.h"

namespace rules::race {

bool TrollAwaitsTheGameMaster(const model::FormModel& m) {
    // Once a race is accepted its frame is off for good, and the button with it.
    return m.AcceptsClick(forms::form2::controls::kConfirmRace) && SelectedRace(m) == Race::Troll;
}

void ConfirmTrollForTheGameMaster(model::FormModel& m) { AcceptRace(m, Race::Troll); }

}  // namespace rules::race
