// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "forms/SheetControls.h"
#include "session/Sheet.h"

namespace attack_test {

namespace controls = forms::form2::controls;
using forms::Race;

// Dice as a test names them, with the bonus signed: {2, 6, -3} is 2D6-3.
struct Dice {
    int count = 1;
    int faces = 4;
    int bonus = 0;

    std::string Text() const;      // "2D6-3", "1D4+0"
    std::string TestName() const;  // "2D6m3", "1D4p0": the text as a test's name may spell it
    friend bool operator==(const Dice&, const Dice&) = default;
};

// The dice that the panel's big labels show.
Dice ShownDice(session::Sheet& s);

// Confirms the race of `option` and opens the attack panel; returns whether it opened.
bool OpenPanel(session::Sheet& s, model::ControlId option = controls::RaceOption(Race::Homme));

// From the panel as it opens (1D4+0), sets the dice by their buttons: count, then faces, then
// bonus, which reaches every dice the panel can hold. Returns whether every click was taken.
bool Dial(session::Sheet& s, const Dice& dice);

// Buys attribute steps, dearest first, until the balance is `target`.
void SpendDownTo(session::Sheet& s, double target);

// The seven buttons of the panel as "+17 -18 +19 ..." ('+' enabled, '-' disabled).
std::string PanelButtons(session::Sheet& s);

// The same, as the panel promises them for the dice it shows, the price in Label52, the race's
// bounds and the demi-points available.
std::string ExpectedPanelButtons(session::Sheet& s);


}  // namespace attack_test
