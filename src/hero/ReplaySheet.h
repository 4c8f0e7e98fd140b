// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "hero/SheetActions.h"
#include "model/FormModel.h"
#include "model/Platform.h"

namespace hero {

// A hero sheet of its own, out of sight, on which actions are replayed: no message box, window
// or drawing of it reaches any front end. Undo and opening a file build the sheet here and then
// hand the records over to the sheet on screen in one go.
class ReplaySheet final : private model::Platform {
public:
    ReplaySheet();

    const model::FormModel& Model() const { return sheet_; }

    // Back to the sheet as "OK" opens it.
    void Reset();
    // The sheet's records as they stand, to come back to later with RestoreTo.
    std::vector<model::ControlState> Records() const;
    // Back to records that Records() gave, on this sheet or on the sheet on screen.
    void RestoreTo(const std::vector<model::ControlState>& records);

    enum class Taken { Done, NotOffered, ChangesNothing };
    // Clicks the action's control by the delivery rule, as the player would have; a program's
    // step is taken by its own rule, when offered.
    Taken Take(const SheetAction& action);

    // Writes every record of this sheet into `live`, which must be a hero sheet between two
    // actions; only the records that differ are written, so `live.TakeChanged()` lists exactly
    // what a front end has to draw again.
    void CopyInto(model::FormModel& live) const;

private:
    // model::Platform: the replayed actions reach nothing outside.
    void ShowWindow(model::WindowId) override {}
    void UnloadWindow(model::WindowId) override {}
    void ShowMessage(std::string_view, std::string_view) override {}
    void EndProgram() override {}

    model::FormModel sheet_;
    std::vector<model::ControlState> opened_;  // the records as "OK" leaves them
    std::vector<model::ControlState> shadow_;  // the records after the last action taken
    std::vector<model::ControlId> changes_;    // the last action's, its room kept for the next
};

}  // namespace hero
