// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "hero/HeroContent.h"
#include "hero/ReplaySheet.h"
#include "hero/SheetActions.h"

namespace hero {

// Builds `hero` on `replay`, from the sheet as "OK" opens it, by the one road that the sheet's
// own rules always allow for a hero they allow at all: the race selected and confirmed (the
// Troll by the game master's step, since the sheet's button refuses it to a player), the
// attack bought in the panel (the count raised, then the faces, then the bonus moved from +0),
// the attributes raised step by step in the sheet's order, the magic boxes ticked row by row
// from the left. Costs only ever add up, so no step costs more than the whole hero: a hero the
// race can afford never meets a refusal on the way. Each step is a click by the delivery rule.
//
// Returns an empty text and the actions taken in `road`, or the reason in French
// ("héros impossible pour cette race : …") naming the step that the sheet did not offer.
// `replay` holds whatever the road reached.
std::string BuildHero(const HeroContent& hero, ReplaySheet& replay,
                      std::vector<const SheetAction*>& road);

// Reads a hero's code and builds its hero the same way; a code that does not read gives its
// own reason ("code mal recopié : …", naming the symbol at fault where it can: CodeSlips.h)
// and no road is taken. `mended`, when given, gets the one code a slip away that the sheet
// builds, if there is one.
std::string BuildHeroFromCode(std::string_view code, ReplaySheet& replay,
                              std::vector<const SheetAction*>& road,
                              std::optional<std::string>* mended = nullptr);

}  // namespace hero
