// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "forms/SheetControls.h"
#include "model/FormModel.h"

namespace rules::attack {

enum class DiceFigure : std::uint8_t { Count, Faces, Bonus };

// One of the panel's six dice buttons, which show only "+" and "-": the name a screen reader
// says for it, the figure it moves, which way, its step, and the limit that stops it.
struct DiceButton {
    model::ControlId id;
    std::string_view name;
    DiceFigure figure;
    int direction;
    std::string_view step;
    std::string_view limit;
};

inline constexpr std::array kDiceButtons{
    DiceButton{forms::form2::controls::kCountUp, "Augmenter le nombre de dés", DiceFigure::Count,
               +1, "+1 dé", "Nombre de dés au maximum"},
    DiceButton{forms::form2::controls::kCountDown, "Diminuer le nombre de dés", DiceFigure::Count,
               -1, "-1 dé", "Nombre de dés au minimum"},
    DiceButton{forms::form2::controls::kFacesUp, "Augmenter les faces des dés", DiceFigure::Faces,
               +1, "Plus de faces : 4, 6, 8, 10, 12, 20", "Faces au maximum"},
    DiceButton{forms::form2::controls::kFacesDown, "Diminuer les faces des dés", DiceFigure::Faces,
               -1, "Moins de faces : 20, 12, 10, 8, 6, 4", "Faces au minimum"},
    DiceButton{forms::form2::controls::kBonusUp, "Augmenter le bonus", DiceFigure::Bonus, +1,
               "+1 au bonus", "Bonus au maximum"},
    DiceButton{forms::form2::controls::kBonusDown, "Diminuer le bonus", DiceFigure::Bonus, -1,
               "-1 au bonus", "Bonus au minimum"},
};

// The hint of one of the panel's six dice buttons: its step ("+1 dé"), then what a press makes
// of the dice now ("De 1 à 2 dés") or, while it is off, the limit that stops it, with its
// number ("Nombre de dés au maximum : 4"). Empty for every other control.
std::string DiceButtonHint(const model::FormModel& form2, model::ControlId button);

// Why that dice button is off; empty while it is on, and for every other control.
std::string DiceButtonOffReason(const model::FormModel& form2, model::ControlId button);

// What a press of a dice button changes for the player, as it stands now: "Attaque : 2D4+0,
// coût 10 demi-points".
std::string DiceStatus(const model::FormModel& form2);

}  // namespace rules::attack
