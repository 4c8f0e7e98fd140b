// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/Heroes.h"

#include <stdexcept>
#include <string>

#include "forms/SheetControls.h"
#include "rules/attributes/AttributeRow.h"
#include "rules/magic/MagicGrid.h"

namespace testing_support {

namespace {

namespace controls = forms::form2::controls;
using forms::Race;

// Turns short recipes into heroes by clicking through the sheet as a player would. Build selects
// and confirms the race first, since that opens the magic grid, then buys the attack, ticks boxes
// and spends the rest on attributes. Fields left out of a recipe keep their defaults, so
// FreshSheet has no race and gets no click. The boxes must fit the race's magic points: five rows
// of five use the Magicien's 25.
constexpr HeroRecipe kSampleHeroes[] = {
    {.label = "FreshSheet"},
    {.label = "FinishedMagicienWithEveryBox",
     .raceOption = controls::RaceOption(Race::Magicien),
     .attack = true,
     .magic = {5, 5, 5, 5, 5},
     .finish = true},
    {.label = "FinishedHomme",
     .raceOption = controls::RaceOption(Race::Homme),
     .attack = true,
     .magic = {1, 0, 0, 0, 0},
     .finish = true},
    {.label = "FinishedBarbare",
     .raceOption = controls::RaceOption(Race::Barbare),
     .attack = true,
     .finish = true},
    {.label = "FinishedNain",
     .raceOption = controls::RaceOption(Race::Nain),
     .attack = true,
     .magic = {0, 0, 2, 0, 0},
     .finish = true},
    {.label = "FinishedElfe",
     .raceOption = controls::RaceOption(Race::Elfe),
     .attack = true,
     .magic = {2, 0, 0, 0, 3},
     .finish = true},
    {.label = "FinishedVoleur",
     .raceOption = controls::RaceOption(Race::Voleur),
     .attack = true,
     .magic = {0, 1, 1, 1, 1},
     .finish = true},
    {.label = "FinishedFeeWithoutAttack",
     .raceOption = controls::RaceOption(Race::Fee),
     .magic = {0, 0, 0, 5, 0},
     .finish = true},
    {.label = "UnfinishedBarbareWithAttack",
     .raceOption = controls::RaceOption(Race::Barbare),
     .attack = true,
     .magic = {0, 0, 1, 0, 0}},
};

// Every row of plus buttons is pressed until it refuses; no row takes more than this.
constexpr int kMaxPresses = 100;

}  // namespace

void PrintTo(const HeroRecipe& recipe, std::ostream* out) { *out << recipe.label; }

// Only reads `sheet`; each click must have taken effect there before `click` returns, because the
// loops test what is enabled next.
void Build(const HeroRecipe& r, Sheet& sheet, const ClickOn& click) {
    if (!r.raceOption) return;
    click(*r.raceOption);
    click(controls::kConfirmRace);
    if (r.attack) {
        click(controls::kAttack);
        // One die, its faces raised until the price reaches the race's minimum.
        for (int i = 0; i < 6 && !sheet.Enabled(controls::kConfirmAttack); ++i) {
            click(controls::kFacesUp);
        }
        // The loop also ends after six clicks without success, so a recipe that cannot work stops
        // here.
        if (!sheet.Enabled(controls::kConfirmAttack)) {
            throw std::logic_error("no dice of one die fit the race");
        }
        click(controls::kConfirmAttack);
    }
    for (std::size_t row = 0; row < r.magic.size(); ++row) {
        // Boxes count from 1: {2, 0, 0, 0, 3} ticks boxes 1 and 2 of the first colour and 1 to 3
        // of the fifth.
        for (int column = 1; column <= r.magic[row]; ++column) {
            click(rules::magic::Box(rules::magic::kMagicColours[row], column));
        }
    }
    if (!r.finish) return;
    for (const auto& attribute : rules::attributes::kAttributeRows) {
        // Earlier rows take all they can before later ones get anything.
        for (int i = 0; i < kMaxPresses && sheet.Model().Enabled(attribute.plus); ++i) {
            click(attribute.plus);
        }
    }
}

void Build(const HeroRecipe& recipe, Sheet& sheet) {
    Build(recipe, sheet, [&sheet](model::ControlId id) { sheet.program.Click(id); });
}

// The table is static, so the span stays valid for the whole run.
std::span<const HeroRecipe> SampleHeroes() { return kSampleHeroes; }

}  // namespace testing_support
