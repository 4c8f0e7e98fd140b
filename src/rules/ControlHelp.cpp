// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/ControlHelp.h"

#include <array>
#include <cstdint>
#include <string_view>

#include "forms/SheetControls.h"
#include "forms/MagicGridShape.h"
#include "rules/Wording.h"
#include "rules/attack/AttackPanel.h"
#include "rules/attack/ConfirmHint.h"
#include "rules/attack/DiceHints.h"
#include "rules/attributes/AttributeRow.h"
#include "rules/attributes/ButtonHints.h"
#include "rules/magic/MagicGrid.h"
#include "rules/race/RaceProfiles.h"
#include "rules/race/RaceRules.h"

namespace rules {

namespace {

using namespace forms::form2::controls;
using model::ControlId;
using model::FormModel;

// What a control of the sheet has to say, and which row of its table it says it from.
enum class Topic : std::uint8_t {
    None,
    Figure,      // a number said with what it counts
    Race,        // a race option: its capacity and vice
    Plus,        // an attribute's plus button
    Minus,       // an attribute's minus button
    Value,       // an attribute's value
    Minimum,     // an attribute's minimum
    Maximum,     // an attribute's maximum
    Heading,     // an attribute's heading
    Colour,      // a row label of the magic grid
    Box,         // a box of the magic grid
    DiceButton,  // one of the panel's six "+" and "-"
    Attack,      // the sheet's attack button
    Valider,
    Annuler,
    Summary,  // the panel's sentence
    AttackHeading,
    ConfirmRace,
    Quit,
    Dice,             // the first piece of the dice as the panel shows them large
    SaidWithAnother,  // a piece of the dice or of the panel's sentence, read in another's text
    SheetFrame,       // FICHE
    PanelFrame,       // the attack panel
};

struct Slot {
    Topic topic = Topic::None;
    std::uint8_t row = 0;
    std::uint8_t column = 0;
};

struct Named {
    ControlId id;
    std::string_view name;
};

// A number of the sheet said with what it counts: "Demi-points restants : 78".
constexpr std::array kFigures{
    Named{kBalance, "Demi-points restants"},
    Named{kMagicPoints, "Points de magie restants"},
    Named{kAttackCost, "Coût en demi-points"},
    Named{kDemiPointsAvailable, "Demi-points disponibles"},
    Named{kAttackCostMinimum, "Coût minimum de l'attaque"},
    Named{kAttackCostMaximum, "Coût maximum de l'attaque"},
};

// The dice as the panel shows them large, piece by piece: count, "D", faces, sign, bonus.
constexpr std::array kLargeDice{kCount, kDiceLetter, kFaces, kBonusSign, kBonus};

// Every control's topic, found once from the tables when the program is built, so that asking
// for the help of every control after each click costs a look-up each.
using Slots = std::array<Slot, forms::form2::kControls.size()>;
constexpr Slots BuildSlots() {
    Slots slots{};
    const auto set = [&](ControlId id, Topic topic, std::size_t row = 0, int column = 0) {
        slots[id.index] =
            Slot{topic, static_cast<std::uint8_t>(row), static_cast<std::uint8_t>(column)};
    };
    for (std::size_t i = 0; i < kFigures.size(); ++i) set(kFigures[i].id, Topic::Figure, i);
    for (std::size_t i = 0; i < kRaceOptions.size(); ++i) set(kRaceOptions[i], Topic::Race, i);
    for (std::size_t i = 0; i < attributes::kAttributeRows.size(); ++i) {
        const attributes::AttributeRow& row = attributes::kAttributeRows[i];
        set(row.plus, Topic::Plus, i);
        set(row.minus, Topic::Minus, i);
        set(row.value, Topic::Value, i);
        set(row.minimum, Topic::Minimum, i);
        set(row.maximum, Topic::Maximum, i);
        set(row.heading, Topic::Heading, i);
    }
    for (magic::MagicColour colour : magic::kMagicColours) {
        const auto row = static_cast<std::size_t>(magic::RowOf(colour));
        set(kColourLabels[row], Topic::Colour, row);
        for (int c = 1; c <= forms::kMagicColumns; ++c) {
            set(magic::Box(colour, c), Topic::Box, row, c);
        }
    }
    for (std::size_t i = 0; i < attack::kDiceButtons.size(); ++i) {
        set(attack::kDiceButtons[i].id, Topic::DiceButton, i);
    }
    set(kAttack, Topic::Attack);
    set(kConfirmAttack, Topic::Valider);
    set(kCancelAttack, Topic::Annuler);
    set(kSentenceStart, Topic::Summary);
    set(kAttackHeading, Topic::AttackHeading);
    set(kConfirmRace, Topic::ConfirmRace);
    set(kQuit, Topic::Quit);
    set(kLargeDice.front(), Topic::Dice);
    for (std::size_t i = 1; i < kLargeDice.size(); ++i) set(kLargeDice[i], Topic::SaidWithAnother);
    // The summary's copies of the dice and the rest of its sentence, which it reads whole.
    for (ControlId piece :
         {kCountCopy, kLetterCopy, kFacesCopy, kSignCopy, kBonusCopy, kSentenceMiddle, kRaceWord}) {
        set(piece, Topic::SaidWithAnother);
    }
    set(kSheetFrame, Topic::SheetFrame);
    set(kAttackPanel, Topic::PanelFrame);
    return slots;
}
constexpr Slots kSlots = BuildSlots();

// The dice as the panel's sentence shows them, piece by piece.
constexpr std::array kDicePieces{kCountCopy, kLetterCopy, kFacesCopy, kSignCopy, kBonusCopy};

std::string Join(std::string_view name, std::string_view value) {
    std::string text(name);
    text += " : ";
    text += value;
    return text;
}

// The summary of the panel read as the one sentence it is, with the dice as they are shown:
// a bonus of 0 hides its sign and size, so they are not said either.
std::string Summary(const FormModel& m) {
    std::string dice;
    for (ControlId piece : kDicePieces) {
        if (m.Visible(piece)) dice += m.Caption(piece);
    }
    return m.Caption(kSentenceStart) + " " + dice + " " + m.Caption(kSentenceMiddle) + " " +
           m.Caption(kRaceWord);
}

std::string AttributeName(std::size_t row) {
    return std::string(attributes::AttributeName(attributes::kAttributeRows[row]));
}

}  // namespace

ControlHelp HelpFor(const FormModel& m, ControlId id) {
    ControlHelp help;
    if (m.Window().Name() != forms::form2::kWindow.name || id.index >= kSlots.size()) return help;
    const Slot slot = kSlots[id.index];
    switch (slot.topic) {
        case Topic::None: break;
        case Topic::Figure: help.name = Join(kFigures[slot.row].name, m.Caption(id)); break;
        case Topic::Race: {
            const race::RaceProfile& profile = race::kRaceProfiles[slot.row];
            // Arrowing through the races, the player hears each one's credit as the CREDIT
            // frame shows it.
            help.description = std::string(profile.capacity) + ", " + std::string(profile.vice) +
                               ", " + DemiPoints(profile.StartingBalance()) + " de départ";
            break;
        }
        case Topic::Plus:
        case Topic::Minus:
            help.name =
                (slot.topic == Topic::Plus ? "Augmenter " : "Diminuer ") + AttributeName(slot.row);
            help.toolTip = attributes::ButtonHint(m, id);
            // What the row stands at, then what the tooltip and the status bar show: the step
            // and its price, and the race's limit or why the button is off.
            help.description = WithLine(
                attributes::RowStatus(m, attributes::kAttributeRows[slot.row]), help.toolTip);
            break;
        case Topic::Value: help.name = Join(AttributeName(slot.row), m.Caption(id)); break;
        case Topic::Minimum:
            help.name = Join("Minimum de " + AttributeName(slot.row), m.Caption(id));
            break;
        case Topic::Maximum:
            help.name = Join("Maximum de " + AttributeName(slot.row), m.Caption(id));
            break;
        case Topic::Heading: help.name = AttributeName(slot.row); break;
        case Topic::Colour:
        case Topic::Box: {
            const std::string_view colour =
                HeadingWord(forms::form2::layout::kColourRows[slot.row]);
            help.name = colour;
            if (slot.topic == Topic::Colour) break;
            help.name += ", niveau " + std::to_string(slot.column);
            help.description = m.Checked(id) ? "Décocher rend 1 point de magie et 1 demi-point"
                                             : "Cocher coûte 1 point de magie et 1 demi-point";
            break;
        }
        case Topic::DiceButton:
            help.name = attack::kDiceButtons[slot.row].name;
            help.toolTip = attack::DiceButtonHint(m, id);
            help.description = WithLine(attack::DiceStatus(m), help.toolTip);
            break;
        case Topic::Attack: {
            const std::string& caption = m.Caption(id);
            help.name = caption == "Attaque" ? caption : Join("Attaque", caption);
            help.description = "Ouvre le panneau d'achat de l'attaque";
            if (!m.Enabled(id) && race::TakenByTheFee(m, id)) {
                help.toolTip = "Une fée ne peut pas attaquer";
                help.description = help.toolTip;
            }
            break;
        }
        case Topic::Dice: {
            std::string dice;
            for (ControlId piece : kLargeDice) dice += m.Caption(piece);
            help.name = Join("Attaque", dice);
            break;
        }
        case Topic::SaidWithAnother: help.partOfAnother = true; break;
        case Topic::SheetFrame:
            help.description = RemainingDemiPoints(m.CaptionValue(kBalance));
            break;
        case Topic::PanelFrame: help.description = Summary(m); break;
        case Topic::Valider:
            help.toolTip = attack::ConfirmHint(m);
            help.description = help.toolTip;
            break;
        case Topic::Annuler: help.description = "Ferme le panneau sans acheter d'attaque"; break;
        case Topic::Summary: help.name = Summary(m); break;
        case Topic::AttackHeading: help.name = HeadingWord(m.Caption(id)); break;
        case Topic::ConfirmRace:
            help.description = "Confirme la race choisie et ouvre la fiche";
            break;
        case Topic::Quit:
            help.name = "Quitter";
            help.description = "Ferme la fiche et quitte le programme";
            break;
    }
    return help;
}

std::string WindowName(const FormModel& m) {
    if (m.Window().Name() == forms::form2::kWindow.name) return "Fiche de héros";
    return {};
}

}  // namespace rules
