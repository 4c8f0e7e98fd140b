// SPDX-License-Identifier: GPL-3.0-or-later
#include "hero/SheetActions.h"

#include <algorithm>
#include <array>
#include <unordered_map>
#include <vector>

#include "forms/Form2.h"
#include "forms/SheetControls.h"
#include "hero/HeroNames.h"
#include "rules/attributes/AttributeRow.h"
#include "rules/attributes/ButtonHints.h"
#include "rules/race/RaceProfiles.h"
#include "rules/race/TrollByTheGameMaster.h"

namespace hero {

namespace {

using namespace forms::form2::controls;

// Views on literals let the table be constexpr; BuildTable copies them into the strings a
// SheetAction owns.
struct Fixed {
    std::string_view name;
    model::ControlId control;
    std::string_view said;
};

constexpr std::array<Fixed, 10> kFixed{{
    {"valider-race", kConfirmRace, "valider la race"},
    {"attaque", kAttack, "ouvrir l'attaque"},
    {"des nombre +", kCountUp, "un dé de plus"},
    {"des nombre -", kCountDown, "un dé de moins"},
    {"des faces +", kFacesUp, "plus de faces"},
    {"des faces -", kFacesDown, "moins de faces"},
    {"des bonus +", kBonusUp, "bonus plus haut"},
    {"des bonus -", kBonusDown, "bonus plus bas"},
    {"valider-attaque", kConfirmAttack, "valider l'attaque"},
    {"annuler-attaque", kCancelAttack, "annuler l'attaque"},
}};

// Lives as long as the program, because the table keeps its address in SheetAction::step.
constexpr ProgramStep kTrollConfirmed{rules::race::TrollAwaitsTheGameMaster,
                                      rules::race::ConfirmTrollForTheGameMaster};
constexpr std::string_view kTrollConfirmedName = "valider-troll";

// Builds the actions in the order SheetActions() shows them: races, attributes, magic boxes, the
// fixed buttons, then the program's step. The race loop reads three tables with one index, so
// kRaceOptions, kRaceWords and kRaceProfiles must list the races in the same order.
std::vector<SheetAction> BuildTable() {
    std::vector<SheetAction> table;
    for (std::size_t i = 0; i < kRaceOptions.size(); ++i) {
        table.push_back({"race " + std::string(kRaceWords[i]), kRaceOptions[i],
                         "race " + std::string(rules::race::kRaceProfiles[i].caption)});
    }
    for (const auto& row : rules::attributes::kAttributeRows) {
        const std::string word(AttributeWord(row.attribute));
        const std::string heading(rules::attributes::AttributeName(row));
        table.push_back({"plus " + word, row.plus, "+ " + heading});
        table.push_back({"moins " + word, row.minus, "- " + heading});
    }
    // One action for each colour and column: Blanc in column 3 is named "magie Blanc 3" and said
    // as "Blanc niveau 3".
    for (const rules::magic::MagicColour colour : rules::magic::kMagicColours) {
        for (int column = 1; column <= forms::kMagicColumns; ++column) {
            const std::string level =
                std::string(ColourWord(colour)) + " " + std::to_string(column);
            table.push_back(
                {"magie " + level, rules::magic::Box(colour, column),
                 std::string(ColourWord(colour)) + " niveau " + std::to_string(column)});
        }
    }
    for (const Fixed& f : kFixed) {
        table.push_back({std::string(f.name), f.control, std::string(f.said)});
    }
    // Shares kConfirmRace with "valider-race"; only the step set here tells the two apart.
    table.push_back(
        {std::string(kTrollConfirmedName), kConfirmRace, "valider le Troll", &kTrollConfirmed});
    return table;
}

// Both lookups point into `table`: the views at its names, the pointers at its elements. So
// `table` is declared first, to be filled before the constructor's body runs, and must not grow or
// be reordered afterwards.
struct Index {
    std::vector<SheetAction> table = BuildTable();
    std::unordered_map<std::string_view, const SheetAction*> byName;
    std::vector<const SheetAction*> byControl;

    // Controls without an action keep a null slot. A program's step is found by name only; if it
    // were entered by control too, it would take the slot of "valider-race", which comes before it
    // in the table.
    Index() {
        byControl.assign(forms::form2::kControls.size(), nullptr);
        for (const SheetAction& a : table) {
            byName.emplace(a.name, &a);
            if (!a.step) byControl[a.control.index] = &a;
        }
    }
};

// Built on the first call and never changed, so the pointers handed out stay good until the
// program ends.
const Index& TheIndex() {
    static const Index index;
    return index;
}

}  // namespace

std::span<const SheetAction> SheetActions() { return TheIndex().table; }

const SheetAction* ActionNamed(std::string_view name) {
    const auto& by = TheIndex().byName;
    const auto it = by.find(name);
    return it == by.end() ? nullptr : it->second;
}

// An index past the window's controls gives null, as does a control that has no action.
const SheetAction* ActionOf(model::ControlId control) {
    const auto& by = TheIndex().byControl;
    return control.index < by.size() ? by[control.index] : nullptr;
}

// Dereferenced without a check: BuildTable must go on adding an action under this name.
const SheetAction& TrollConfirmedAction() { return *ActionNamed(kTrollConfirmedName); }

// A step's own rule replaces the click rule altogether; whether its control accepts a click is not
// asked.
bool Offered(const model::FormModel& sheet, const SheetAction& action) {
    return action.step ? action.step->offered(sheet) : sheet.AcceptsClick(action.control);
}

}  // namespace hero
