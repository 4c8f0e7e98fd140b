// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string_view>

#include "hero/SheetActions.h"

namespace hero {

// Whether a hero holds anything of the player's to keep among the recent heroes: a name, notes,
// or an action past picking a race. A race picked and nothing else (a Troll tried and refused,
// a race looked at) is a fresh sheet still, and would only crowd the list.
bool WorthKeeping(std::span<const SheetAction* const> done, std::string_view name,
                  std::string_view notes);

}  // namespace hero
