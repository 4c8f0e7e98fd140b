// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <string_view>

#include "model/ControlDef.h"

namespace ui {

// The stand-in for a font as a table names it, at the pixel size its points make at 96 dots to
// the inch, so that text scales with the twips of the layout.
QFont StandInFont(const model::Font& font);

// The font a control is drawn with: its own or the window's default, through the stand-ins,
// except for the few captions that only fit their rectangle in a narrower face.
QFont ControlFont(const model::WindowDef& window, const model::ControlDef& control);

}  // namespace ui
