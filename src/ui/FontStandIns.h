// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <string_view>

#include "model/ControlDef.h"

namespace ui {

// The faces that the window tables name are Windows fonts; these are the ones drawn instead.
inline constexpr std::string_view kSansStandIn = "Liberation Sans";
inline constexpr std::string_view kNarrowStandIn = "Liberation Sans Narrow";
inline constexpr std::string_view kMonoStandIn = "Liberation Mono";

// Registers the stand-ins, built into the program, with Qt: the windows are then drawn in the
// same faces whatever fonts the system has, or none. Returns whether every face registered.
bool RegisterStandInFonts();

// The stand-in for a font as a table names it, at the pixel size its points make at 96 dots to
// the inch, so that text scales with the twips of the layout.
QFont StandInFont(const model::Font& font);

// The font a control is drawn with: its own or the window's default, through the stand-ins,
// except for the few captions that only fit their rectangle in a narrower face.
QFont ControlFont(const model::WindowDef& window, const model::ControlDef& control);

}  // namespace ui
