// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "forms/Form1.h"
#include "model/ControlDef.h"

// The start-up dialog's controls by what they are; each keeps its own name in the window's
// table, in the driver and in the records.
namespace forms::form1::controls {

using model::ControlId;

constexpr std::string_view NameOf(ControlId id) { return kControls[id.index].name; }

inline constexpr ControlId kRandomHero = Id("Option1");  // never offered
inline constexpr ControlId kRandomRace = Id("Option2");  // never offered
inline constexpr ControlId kCustomHero = Id("Option3");
inline constexpr ControlId kOpenSheet = Id("Command1");  // "OK"
inline constexpr ControlId kQuit = Id("Command2");

}  // namespace forms::form1::controls
