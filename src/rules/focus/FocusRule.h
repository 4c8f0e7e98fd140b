// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "model/FormModel.h"

namespace rules::focus {

// Whether the keyboard can reach the control now: it and every frame around it are enabled
// and visible.
bool Reachable(const model::FormModel& window, model::ControlId id);

// Where the keyboard's focus goes once the user's action on `acted` has run, or nothing when
// it stays where it is. A few actions lead the play on (the race's confirmation to FICHE,
// "Attaque" to its panel, "Valider" and "Annuler" back to FICHE); any other control that the
// action put out of reach hands the focus to the nearest frame around it that is in reach, so
// that a repeated key lands where it does nothing instead of on the next control. An option
// chosen takes the focus itself, once its choice is drawn.
std::optional<model::ControlId> FocusAfter(const model::FormModel& window, model::ControlId acted);

// Where the focus goes when the window's records are all put back under it at once (undo,
// redo, a new or an opened hero), `focused` being the control that had it: nowhere while that
// control stays in reach, but from an option no longer selected to the one of its group that
// is; else to the nearest frame around it in reach, the selected option in reach, or the first
// of the frames where the play goes on that is in reach. Never "QUITTER".
std::optional<model::ControlId> FocusAfterRebuild(const model::FormModel& window,
                                                  std::optional<model::ControlId> focused);

// What has the focus when the window opens: its selected option, if one is in reach.
std::optional<model::ControlId> FocusAtOpening(const model::FormModel& window);

// The button that Enter presses when the focus is on no button that takes it itself.
std::optional<model::ControlId> DefaultButton(const model::FormModel& window);

}  // namespace rules::focus
