// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string_view>

#include "forms/Fonts.h"
#include "model/ControlDef.h"

// The start-up dialog: three ways of creating a hero, of which only the custom hero can be chosen.
namespace forms::form1 {

using model::ControlKind;

// Order matters only through the ids: a control's id is its position here, found by name while the
// program is built, so rows may move without touching callers. A control that names a container is
// placed relative to it: Command2 starts at 1560 and is 1335 wide, ending at 2895 inside the 3015
// of Frame1. Option3 is the one with value 1, and the other two options are disabled, so the
// choice cannot move away from it.
inline constexpr auto kControls = std::to_array<model::ControlDef>({
    {.name = "Frame1",
     .kind = ControlKind::Frame,
     .caption = "Création",
     .rect = {120, 120, 3015, 1695}},
    {.name = "Option1",
     .kind = ControlKind::OptionButton,
     .container = "Frame1",
     .caption = "Création totalement aléatoire",
     .rect = {120, 240, 2775, 255},
     .enabled = false},
    {.name = "Option2",
     .kind = ControlKind::OptionButton,
     .container = "Frame1",
     .caption = "Création d'une race aléatoirement",
     .rect = {120, 480, 2775, 255},
     .enabled = false},
    {.name = "Option3",
     .kind = ControlKind::OptionButton,
     .container = "Frame1",
     .caption = "Création d'un héro personnalisé",
     .rect = {120, 720, 2775, 255},
     .value = 1},
    {.name = "Command1",
     .kind = ControlKind::CommandButton,
     .container = "Frame1",
     .caption = "OK",
     .rect = {120, 1080, 1335, 375}},
    {.name = "Command2",
     .kind = ControlKind::CommandButton,
     .container = "Frame1",
     .caption = "QUITTER",
     .rect = {1560, 1080, 1335, 375}},
});

inline constexpr model::WindowDef kWindow{.name = "Form1",
                                          .caption = "VELDRANOX",
                                          .client = {6000, 4710, 3315, 1950},
                                          .defaultFont = kSansSerif,
                                          .fixedDialog = true};

// Being consteval, it runs only in the compiler, so a misspelt name stops the build.
consteval model::ControlId Id(std::string_view name) {
    return model::FindControlIn(kControls, name);
}

const model::FormDef& Definition();

}  // namespace forms::form1
