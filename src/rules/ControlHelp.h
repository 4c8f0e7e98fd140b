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
    std::string toolTip;      // the plus, minus and "Valider" buttons' hints
};

// The help of a control of `window`; the start-up dialog's captions need none.
ControlHelp HelpFor(const model::FormModel& window, model::ControlId id);

}  // namespace rules
