// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "forms/RaceProfiles.h"

// The rules speak of races in their own namespace; the profiles are the sheet's data.
namespace rules::race {

using forms::Attribute;
using forms::kAttributeCount;
using forms::kRaceProfiles;
using forms::Limits;
using forms::ProfileOf;
using forms::Race;
using forms::RaceProfile;

}  // namespace rules::race
