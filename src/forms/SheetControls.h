// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "forms/Form2.h"
#include "forms/MagicGridShape.h"
#include "forms/RaceProfiles.h"
#include "model/ControlDef.h"

// The hero sheet's controls by what they are. A control keeps its own name ("Label12") in the
// window's table, in the driver and in the hero's records; the code that acts on it says what
// it is (kBalance). The controls that come in rows (the race options, the attributes, the magic
// grid) take their names from the rows of the window's table, where each stands beside its
// caption and its place.
namespace forms::form2::controls {

using model::ControlId;

constexpr std::string_view NameOf(ControlId id) { return kControls[id.index].name; }

// Id() for the names that the rows of the window's table hold; only ever run while the program
// is built, so a name that the table lacks still fails the build.
constexpr ControlId RowId(std::string_view name) { return model::FindControlIn(kControls, name); }

// --- RACE and DESCRIPTIF --------------------------------------------------------------------
inline constexpr ControlId kRaceFrame = Id("Frame1");
inline constexpr ControlId kConfirmRace = Id("Command1");  // "Valider la race du héro"
inline constexpr ControlId kRaceDescription = Id("Label1");
inline constexpr ControlId kRaceCapacity = Id("Label2");
inline constexpr ControlId kRaceVice = Id("Label3");
inline constexpr ControlId kDescriptionFrame = Id("Frame3");

// In the order of kRaceProfiles.
inline constexpr auto kRaceOptions = [] {
    std::array<ControlId, layout::kRaceSlots.size()> options{};
    for (std::size_t i = 0; i < options.size(); ++i) {
        options[i] = RowId(layout::kRaceSlots[i].option);
    }
    return options;
}();

constexpr ControlId RaceOption(Race race) { return kRaceOptions[static_cast<std::size_t>(race)]; }

// --- FICHE ------------------------------------------------------------------------------------
inline constexpr ControlId kSheetFrame = Id("Frame2");

// One attribute's row: its heading, its minus button, its value, its plus button, and the
// race's minimum and maximum beside it.
struct AttributeControls {
    ControlId heading;
    ControlId minus;
    ControlId value;
    ControlId plus;
    ControlId minimum;
    ControlId maximum;
};

// In the order of forms::Attribute.
inline constexpr auto kAttributeControls = [] {
    std::array<AttributeControls, kAttributeCount> rows{};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const layout::SheetRow& row = layout::kSheetRows[i];
        rows[i] = {RowId(row.heading), RowId(row.minus),   RowId(row.value),
                   RowId(row.plus),    RowId(row.minimum), RowId(row.maximum)};
    }
    return rows;
}();

constexpr const AttributeControls& ControlsOf(Attribute attribute) {
    return kAttributeControls[static_cast<std::size_t>(attribute)];
}

inline constexpr ControlId kAttackHeading = Id("Label10");
inline constexpr ControlId kAttack = Id("Command13");  // opens the panel; shows the attack held
inline constexpr ControlId kAttackCostMinimum = Id("Label30");
inline constexpr ControlId kAttackCostMaximum = Id("Label31");
inline constexpr ControlId kHeldAttackCost = Id("Label56");  // what the attack held has cost

// The race's limits that a new race writes: each attribute's minimum and maximum, in the order of
// the rows, then the attack's cost.
struct LimitLabels {
    ControlId minimum;
    ControlId maximum;
};

inline constexpr auto kLimitLabels = [] {
    std::array<LimitLabels, kAttributeCount + 1> limits{};
    for (std::size_t i = 0; i < kAttributeCount; ++i) {
        limits[i] = {kAttributeControls[i].minimum, kAttributeControls[i].maximum};
    }
    limits[kAttributeCount] = {kAttackCostMinimum, kAttackCostMaximum};
    return limits;
}();

// --- CREDIT -----------------------------------------------------------------------------------
inline constexpr ControlId kBalance = Id("Label12");         // the demi-points left
inline constexpr ControlId kBalanceToTen = Id("Command16");  // hidden "10"

// --- MAGIE ------------------------------------------------------------------------------------
inline constexpr ControlId kMagicFrame = Id("Frame5");
inline constexpr ControlId kMagicPoints = Id("LabelM");

// The colour rows' labels, top to bottom.
inline constexpr auto kColourLabels = [] {
    std::array<ControlId, kMagicRows> labels{};
    for (std::size_t i = 0; i < labels.size(); ++i) labels[i] = RowId(layout::kColourLabels[i]);
    return labels;
}();

// The boxes row by row, each row from left to right.
inline constexpr auto kMagicGridBoxes = [] {
    std::array<ControlId, kMagicBoxes> boxes{};
    for (std::size_t i = 0; i < boxes.size(); ++i) boxes[i] = RowId(layout::kBoxNames[i]);
    return boxes;
}();

// --- The attack panel ---------------------------------------------------------------------------
inline constexpr ControlId kAttackPanel = Id("Frame6");

// The dice as the panel's big labels show them, 2D6+3 as "2", "D", "6", "+", "3", and the
// buttons above and below them.
inline constexpr ControlId kCount = Id("Label38");
inline constexpr ControlId kDiceLetter = Id("Label39");  // the "D" between count and faces
inline constexpr ControlId kFaces = Id("Label40");
inline constexpr ControlId kBonusSign = Id("Label42");
inline constexpr ControlId kBonus = Id("Label43");
inline constexpr ControlId kCountUp = Id("Command17");
inline constexpr ControlId kCountDown = Id("Command18");
inline constexpr ControlId kFacesUp = Id("Command19");
inline constexpr ControlId kFacesDown = Id("Command20");
inline constexpr ControlId kBonusUp = Id("Command21");
inline constexpr ControlId kBonusDown = Id("Command22");
inline constexpr ControlId kShowBonusCopies = Id("Command24");  // hidden "v"

// The panel's sentence: "Vous êtes sur le point d'attribuer" 2D6+3 "à l'attaque de votre"
// "homme.", the dice spelled by copies of the big labels, from which the price is computed.
inline constexpr ControlId kSentenceStart = Id("Label41");
inline constexpr ControlId kCountCopy = Id("Label44");
inline constexpr ControlId kLetterCopy = Id("Label45");
inline constexpr ControlId kFacesCopy = Id("Label46");
inline constexpr ControlId kSignCopy = Id("Label49");
inline constexpr ControlId kBonusCopy = Id("Label50");
inline constexpr ControlId kSentenceMiddle = Id("Label47");
inline constexpr ControlId kRaceWord = Id("Label48");

inline constexpr ControlId kDemiPointsAvailable = Id("Label55");  // the balance's copy
inline constexpr ControlId kAttackCost = Id("Label52");
inline constexpr ControlId kConfirmAttack = Id("Command23");  // "Valider"
inline constexpr ControlId kCancelAttack = Id("Command27");   // "Annuler"

// --- The window's own buttons -------------------------------------------------------------------
inline constexpr ControlId kQuit = Id("Command15");
// Never shown.
inline constexpr ControlId kEnableRaceFrame = Id("Command14");  // "RACE ENABLED"
inline constexpr ControlId kShowSheetFrame = Id("Command26");   // "Fiche visible"
inline constexpr ControlId kShowLimits = Id("Command28");       // "Label visible"
// Outside the client area, never shown, and read by no rule.
inline constexpr std::array<ControlId, 3> kUnreadLabels{Id("VitCh"), Id("LblV"), Id("LblA")};

}  // namespace forms::form2::controls
