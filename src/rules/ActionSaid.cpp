// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/ActionSaid.h"

#include <optional>
#include <string_view>

#include "forms/Form2.h"
#include "forms/MagicGridShape.h"
#include "forms/SheetControls.h"
#include "rules/Wording.h"
#include "rules/attack/AttackPanel.h"
#include "rules/attack/DiceHints.h"
#include "rules/attributes/AttributeRow.h"
#include "rules/attributes/ButtonHints.h"
#include "rules/magic/MagicGrid.h"

namespace rules {

namespace {

using namespace forms::form2::controls;
using model::ControlId;
using model::FormModel;

// Turns the sheet's current captions, check marks and visible frames into the French sentences
// told after a click or an undo. Before has to run ahead of the click, and its result goes to
// SaidAfterClick once the click has taken effect. SaidAfterClick and StateOf both try the control
// as an attribute button, then a magic box, then a dice button, then the single buttons, and share
// the same sentence builders. Nothing is kept between calls, and a window other than the sheet
// gives an empty answer.
bool IsSheet(const FormModel& m) { return m.Window().Name() == forms::form2::kWindow.name; }

std::string Remaining(const FormModel& m) { return RemainingDemiPoints(m.CaptionValue(kBalance)); }

// Matches the two buttons of a row, not its value or limit labels; null lets the callers go on to
// the next kind of control.
const attributes::AttributeRow* RowOf(ControlId id) {
    for (const attributes::AttributeRow& row : attributes::kAttributeRows) {
        if (row.plus == id || row.minus == id) return &row;
    }
    return nullptr;
}

// The row's value, the race's bound it stands at, if any, and the balance.
std::string RowSaid(const FormModel& m, const attributes::AttributeRow& row) {
    std::string said = std::string(attributes::AttributeName(row)) + " : " + m.Caption(row.value);
    const double value = m.CaptionValue(row.value);
    // The maximum is tested first, so a row whose two limits coincide is told as being at its
    // maximum.
    if (value >= m.CaptionValue(row.maximum)) {
        said += ", maximum de la race atteint";
    } else if (value <= m.CaptionValue(row.minimum)) {
        said += ", minimum de la race atteint";
    }
    return said + ", " + Remaining(m);
}

struct BoxPlace {
    int row;
    int column;
};

// Columns count from 1, as they are spoken, while the row is the zero-based index that BoxSaid
// uses in kColourRows.
std::optional<BoxPlace> BoxOf(ControlId id) {
    for (magic::MagicColour colour : magic::kMagicColours) {
        for (int column = 1; column <= forms::kMagicColumns; ++column) {
            if (magic::Box(colour, column) == id) return BoxPlace{magic::RowOf(colour), column};
        }
    }
    return std::nullopt;
}

// Reads the box as it stands now: after the click that checked it, it says "coché".
std::string BoxSaid(const FormModel& m, ControlId box, BoxPlace place) {
    const auto row = static_cast<std::size_t>(place.row);
    return std::string(HeadingWord(forms::form2::layout::kColourRows[row])) + " niveau " +
           std::to_string(place.column) + (m.Checked(box) ? " coché, " : " décoché, ") +
           CountOf(m.CaptionValue(kMagicPoints), "point de magie", "points de magie") + ", " +
           Remaining(m);
}

bool IsDiceButton(ControlId id) {
    for (const auto& button : attack::kDiceButtons) {
        if (button.id == id) return true;
    }
    return false;
}

std::string SelectedRace(const FormModel& m) {
    for (ControlId option : kRaceOptions) {
        if (m.Selected(option)) return m.Caption(option);
    }
    return {};
}

// The summary of the panel, the one sentence it reads: the dice as they are shown, a bonus of
// 0 hiding its sign and size.
std::string PanelSummary(const FormModel& m) {
    std::string dice;
    for (ControlId piece : {kCountCopy, kLetterCopy, kFacesCopy, kSignCopy, kBonusCopy}) {
        if (m.Visible(piece)) dice += m.Caption(piece);
    }
    return m.Caption(kSentenceStart) + " " + dice + " " + m.Caption(kSentenceMiddle) + " " +
           m.Caption(kRaceWord);
}

// The attack the hero holds, when the panel is closed.
std::string AttackHeld(const FormModel& m) {
    const std::string& caption = m.Caption(kAttack);
    // "Attaque" is the button's caption while no dice are held. Otherwise the caption is the dice
    // themselves, so "2D6-3" gives "Attaque : 2D6-3".
    const std::string attack = caption == "Attaque" ? "Aucune attaque" : "Attaque : " + caption;
    return attack + ", " + Remaining(m);
}

std::string AttackState(const FormModel& m) {
    return m.Visible(kAttackPanel) ? PanelSummary(m) : AttackHeld(m);
}

bool RaceConfirmed(const FormModel& m) { return m.Visible(kSheetFrame); }

}  // namespace

BeforeAction Before(const FormModel& m) {
    if (!IsSheet(m)) return {};
    // The cost stays 0 when no attack is held, which SaidAfterClick takes as nothing to give back.
    return BeforeAction{m.CaptionValue(kHeldAttackCost), m.Caption(kAttack)};
}

std::string SaidAfterClick(const FormModel& m, const BeforeAction& before, ControlId acted) {
    if (!IsSheet(m)) return {};
    if (const attributes::AttributeRow* row = RowOf(acted)) return RowSaid(m, *row);
    if (const auto place = BoxOf(acted)) return BoxSaid(m, acted, *place);
    if (IsDiceButton(acted)) return attack::DiceStatus(m);
    if (acted == kConfirmRace) {
        // The Troll's refusal says why in a box of its own.
        if (!RaceConfirmed(m)) return {};
        return SelectedRace(m) + " validée : " + DemiPoints(m.CaptionValue(kBalance)) +
               " à dépenser";
    }
    if (acted == kAttack) {
        // A panel still hidden after the click means that nothing opened, so nothing is told.
        if (!m.Visible(kAttackPanel)) return {};
        std::string said;
        // With 2D6-3 held at a cost of 9, the refund is told first and the panel's sentence
        // follows; with a cost of 0 the panel's sentence stands alone.
        if (before.heldAttackCost > 0) {
            said = "L'attaque " + before.attack +
                   " est rendue : " + DemiPoints(before.heldAttackCost) + ". ";
        }
        return said + PanelSummary(m);
    }
    if (acted == kConfirmAttack) {
        // The caption and cost are those written by the purchase, so `before` is not needed here.
        return "Attaque " + m.Caption(kAttack) + " achetée pour " +
               DemiPoints(m.CaptionValue(kHeldAttackCost)) + ", " + Remaining(m);
    }
    if (acted == kCancelAttack) return AttackHeld(m);
    return {};
}

std::string StateOf(const FormModel& m, ControlId control) {
    if (!IsSheet(m)) return {};
    if (const attributes::AttributeRow* row = RowOf(control)) return RowSaid(m, *row);
    if (const auto place = BoxOf(control)) return BoxSaid(m, control, *place);
    // An undo can leave the panel open or closed, so AttackState looks at which it is instead of
    // telling the dice alone, as SaidAfterClick does for a dice button.
    if (IsDiceButton(control) || control == kAttack || control == kConfirmAttack ||
        control == kCancelAttack) {
        return AttackState(m);
    }
    // Controls with no sentence of their own, the race options and the confirm button among them,
    // fall back to the hero as a whole.
    return HeroInBrief(m);
}

std::string HeroInBrief(const FormModel& m) {
    if (!IsSheet(m)) return {};
    return SelectedRace(m) + (RaceConfirmed(m) ? " validée, " : ", race à valider, ") +
           Remaining(m);
}

}  // namespace rules
