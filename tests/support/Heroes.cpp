// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/Heroes.h"

#include <stdexcept>
#include <string>

#include "forms/Form2.h"
#include "rules/attributes/AttributeRow.h"
#include "rules/magic/MagicGrid.h"

namespace testing_support {

namespace {

using forms::form2::Id;

// Each magic entry counts the boxes ticked in one row, from the left: {2, 0, 0, 0, 3} spends all 5
// points of a race other than Magicien. The Fee has no attack because confirming that race
// disables "Command13".
constexpr HeroRecipe kSampleHeroes[] = {
    {.label = "FreshSheet"},
    {.label = "FinishedMagicienWithEveryBox", .raceOption = "Option1", .attack = true,
     .magic = {5, 5, 5, 5, 5}, .finish = true},
    {.label = "FinishedHomme", .raceOption = "Option2", .attack = true, .magic = {1, 0, 0, 0, 0},
     .finish = true},
    {.label = "FinishedBarbare", .raceOption = "Option3", .attack = true, .finish = true},
    {.label = "FinishedNain", .raceOption = "Option5", .attack = true, .magic = {0, 0, 2, 0, 0},
     .finish = true},
    {.label = "FinishedElfe", .raceOption = "Option6", .attack = true, .magic = {2, 0, 0, 0, 3},
     .finish = true},
    {.label = "FinishedVoleur", .raceOption = "Option7", .attack = true,
     .magic = {0, 1, 1, 1, 1}, .finish = true},
    {.label = "FinishedFeeWithoutAttack", .raceOption = "Option8", .magic = {0, 0, 0, 5, 0},
     .finish = true},
    {.label = "UnfinishedBarbareWithAttack", .raceOption = "Option3", .attack = true,
     .magic = {0, 0, 1, 0, 0}},
};

// Every row of plus buttons is pressed until it refuses; no row takes more than this.
constexpr int kMaxPresses = 100;

}  // namespace

void PrintTo(const HeroRecipe& recipe, std::ostream* out) { *out << recipe.label; }

// The click callback must act on this same sheet, since both press loops read its state to know
// when to stop. Magic comes before the plus buttons, because a balance spent down to 0 would close
// the grid.
void Build(const HeroRecipe& r, Sheet& sheet, const ClickOn& click) {
    if (r.raceOption.empty()) return;
    click(sheet.Id(r.raceOption));
    click(Id("Command1"));
    if (r.attack) {
        click(Id("Command13"));
        // One die, its faces raised until the price reaches the race's minimum.
        for (int i = 0; i < 6 && !sheet.Enabled("Command23"); ++i) click(Id("Command19"));
        if (!sheet.Enabled("Command23")) throw std::logic_error("no dice of one die fit the race");
        click(Id("Command23"));
    }
    // A count of 3 clicks columns 1, 2 and 3 in that order, as each tick offers the next box.
    for (std::size_t row = 0; row < r.magic.size(); ++row) {
        for (int column = 1; column <= r.magic[row]; ++column) {
            click(rules::magic::Box(rules::magic::kMagicColours[row], column));
        }
    }
    if (!r.finish) return;
    // Earlier rows draw on the shared balance first, so the row order decides which attributes
    // rise. The button is read again before each press.
    for (const auto& attribute : rules::attributes::kAttributeRows) {
        for (int i = 0; i < kMaxPresses && sheet.Model().Enabled(attribute.plus); ++i) {
            click(attribute.plus);
        }
    }
}

void Build(const HeroRecipe& recipe, Sheet& sheet) {
    Build(recipe, sheet, [&sheet](model::ControlId id) { sheet.program.Click(id); });
}

// The span views a static array, so it stays valid after the call.
std::span<const HeroRecipe> SampleHeroes() { return kSampleHeroes; }

}  // namespace testing_support
