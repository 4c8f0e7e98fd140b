// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "model/FormModel.h"

namespace rules {

// What the hero sheet says about one of its controls, besides its caption, to a screen reader
// and under the mouse: all in French and read from the records as they are now, so it must be
// asked again after every action. An empty field adds nothing: the caption speaks for itself.
struct ControlHelp {
    std::string name;         // "Augmenter Force", "Force : 3", "Blanc, niveau 3"
    std::string description;  // what the control does, or why it is off
    std::string toolTip;      // the hints of the buttons that can be off
    // Read as part of another control's text ("1", "D" and "6" are the one "1D6"): a screen
    // reader passes over it.
    bool partOfAnother = false;
};

// The help of a control of `window`; the start-up dialog's captions need none.
ControlHelp HelpFor(const model::FormModel& window, model::ControlId id);

// The name a screen reader gives the window itself; empty where its title says it.
std::string WindowName(const model::FormModel& window);

}  // namespace rules
