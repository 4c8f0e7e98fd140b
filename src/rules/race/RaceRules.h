// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/FormModel.h"
#include "rules/race/RaceProfiles.h"

namespace rules::race {

// Puts a race on the sheet: its texts, its starting balance, its limits and its magic points,
// and every attribute value back to the new minimum.
void ApplyRaceProfile(model::FormModel& form2, const RaceProfile& profile);

// What the confirmation does for a race it accepts: the magic points, the Fee's restrictions,
// the race locked and the attribute sheet shown.
void AcceptRace(model::FormModel& form2, Race race);

// The race options that the player sees, in the order of kRaceProfiles.
Race SelectedRace(const model::FormModel& form2);

// Whether the Fee, once confirmed, has taken this button away: the attack and the plus buttons
// of the four attributes that a fée cannot raise.
bool TakenByTheFee(const model::FormModel& form2, model::ControlId button);

void BindRaceRules(model::FormModel& form2);

}  // namespace rules::race
