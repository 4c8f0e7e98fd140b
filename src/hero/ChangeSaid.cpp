// SPDX-License-Identifier: GPL-3.0-or-later
#include "hero/ChangeSaid.h"

#include "rules/ActionSaid.h"

namespace hero {

namespace {

// The action supplies only what was done; the state is read from the sheet, so the undo or redo
// must already have been applied.
std::string Said(std::string_view what, const model::FormModel& sheet, const SheetAction& action) {
    return std::string(what) + " : " + action.said + ". " + rules::StateOf(sheet, action.control);
}

}  // namespace

std::string SaidAfterUndo(const model::FormModel& sheet, const SheetAction& undone) {
    return Said("Annulé", sheet, undone);
}

std::string SaidAfterRedo(const model::FormModel& sheet, const SheetAction& redone) {
    return Said("Rétabli", sheet, redone);
}

// The snapshot is taken from the sheet after the step, so the caller need not keep an earlier one.
std::string SaidAfterStep(const model::FormModel& sheet, const SheetAction& step) {
    // Told as the click on the control whose work the step does would be.
    return rules::SaidAfterClick(sheet, rules::Before(sheet), step.control);
}

std::string SaidAfterNew(const model::FormModel& sheet) {
    return "Nouveau héros : " + rules::HeroInBrief(sheet);
}

// An empty name is left out along with its comma, giving "Héros chargé : " directly followed by
// the summary.
std::string SaidAfterLoad(const model::FormModel& sheet, std::string_view name) {
    std::string said = "Héros chargé : ";
    if (!name.empty()) {
        said += name;
        said += ", ";
    }
    return said + rules::HeroInBrief(sheet);
}

}  // namespace hero
