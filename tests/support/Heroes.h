// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <ostream>
#include <span>
#include <string_view>

#include "model/ControlDef.h"
#include "session/Sheet.h"

namespace testing_support {

using session::Sheet;

// A hero to build by clicks, described by what the player aims for rather than click by
// click, so that one table covers every race.
struct HeroRecipe {
    std::string_view label;                      // names the case: "FinishedElfe"
    std::optional<model::ControlId> raceOption;  // none: the sheet is left as "OK" opens it
    bool attack = false;         // buy the cheapest dice of one die that the race allows
    std::array<int, 5> magic{};  // the boxes to tick in each colour's row
    bool finish = false;         // then spend what is left on the attributes, in order
};
void PrintTo(const HeroRecipe& recipe, std::ostream* out);

// Builds the recipe on the sheet, handing every click to `click`, which must deliver it to
// `sheet`'s model (the program's delivery rule, or a history on top of it).
using ClickOn = std::function<void(model::ControlId)>;
void Build(const HeroRecipe& recipe, Sheet& sheet, const ClickOn& click);
void Build(const HeroRecipe& recipe, Sheet& sheet);

// A fresh sheet, a finished hero of each race that can be finished (the Troll is refused),
// the Fée, who has no attack, and a Magicien with every box of magic.
std::span<const HeroRecipe> SampleHeroes();

}  // namespace testing_support
