// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace rules::race {

// Title and text of the message shown when the Troll is confirmed; the refusal leaves the sheet
// and its race frame unchanged.
inline constexpr std::string_view kTrollRefusalTitle = "Troll";
inline constexpr std::string_view kTrollRefusalText =
    "Le Troll n'est pas un héro que vous pouvez choisir pour votre première mission, si vous "
    "avez déjà jouer avec un Troll vous devez charger un code pour reprendre votre partie en "
    "cours.";

}  // namespace rules::race
