// SPDX-License-Identifier: GPL-3.0-or-later
#include "hero/ReplaySheet.h"

#include "forms/Form2.h"
#include "rules/Form2Rules.h"

namespace hero {

namespace {

model::ControlId IdAt(std::size_t i) { return model::ControlId{static_cast<std::uint16_t>(i)}; }

}  // namespace

ReplaySheet::ReplaySheet() : sheet_(forms::form2::Definition(), *this) {
    // The same steps as the program's own opening of the sheet.
    rules::BindForm2Rules(sheet_);
    sheet_.Load();
    sheet_.MarkShown();
    sheet_.TakeChanged();
    opened_.assign(sheet_.Controls().begin(), sheet_.Controls().end());
    shadow_ = opened_;
}

void ReplaySheet::Reset() { RestoreTo(opened_); }

std::vector<model::ControlState> ReplaySheet::Records() const {
    return {sheet_.Controls().begin(), sheet_.Controls().end()};
}

void ReplaySheet::RestoreTo(const std::vector<model::ControlState>& records) {
    for (std::size_t i = 0; i < records.size(); ++i) sheet_.RestoreRecord(IdAt(i), records[i]);
    // The shadow follows only the records that moved, so a reset costs what the last session
    // changed and not the whole sheet.
    for (const model::ControlId id : sheet_.TakeChanged()) shadow_[id.index] = sheet_[id];
}

ReplaySheet::Taken ReplaySheet::Take(const SheetAction& action) {
    if (!Offered(sheet_, action)) return Taken::NotOffered;
    if (action.step) {
        action.step->take(sheet_);
    } else {
        sheet_.Click(action.control);
    }
    // A label written and written back (the race's nudge) is on the list of changes but holds
    // what it held: only a record that ends different counts.
    bool changed = false;
    sheet_.TakeChangedInto(changes_);
    for (const model::ControlId id : changes_) {
        const model::ControlState& now = sheet_[id];
        if (!model::SameFields(now, shadow_[id.index])) {
            changed = true;
            shadow_[id.index] = now;
        }
    }
    return changed ? Taken::Done : Taken::ChangesNothing;
}

void ReplaySheet::CopyInto(model::FormModel& live) const {
    const auto controls = sheet_.Controls();
    for (std::size_t i = 0; i < controls.size(); ++i) live.RestoreRecord(IdAt(i), controls[i]);
}

}  // namespace hero
