// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "hero/SheetActions.h"
#include "model/FormModel.h"

namespace hero {

// What the player is told when the whole sheet was put back under the focus, said once on the
// control that has it afterwards, `sheet` being the sheet as it now stands.

// "Annulé : + Force. Force : 4, 57 demi-points restants".
std::string SaidAfterUndo(const model::FormModel& sheet, const SheetAction& undone);
// "Rétabli : + Force. Force : 5, 55 demi-points restants".
std::string SaidAfterRedo(const model::FormModel& sheet, const SheetAction& redone);
// After one of the program's own steps: "Troll validée : 64 demi-points à dépenser".
std::string SaidAfterStep(const model::FormModel& sheet, const SheetAction& step);
// "Nouveau héros : Homme/Femme, race à valider, 80 demi-points restants".
std::string SaidAfterNew(const model::FormModel& sheet);
// "Héros chargé : Aldric, Elfe validée, 55 demi-points restants"; without a name when the
// hero has none.
std::string SaidAfterLoad(const model::FormModel& sheet, std::string_view name);

}  // namespace hero
