// SPDX-License-Identifier: GPL-3.0-or-later
#include "Catalogue.h"

#include <algorithm>
#include <array>
#include <set>
#include <span>
#include <string>
#include <utility>

#include "forms/SheetControls.h"
#include "rules/attributes/AttributeRow.h"
#include "rules/race/RaceProfiles.h"

namespace explore {

namespace {

using rules::race::kRaceProfiles;
using rules::race::Race;
using rules::race::RaceProfile;

namespace sheet = forms::form2::controls;

// Builds the list of explorations to run, each made of setup clicks and the controls to try from
// there. Catalogue covers the sheet part by part and ends with one bounded search of the whole.
// ConfirmAndSpendTo supplies the setup of the panel, grid and attribute plans by confirming a race
// and buying attribute steps down to a wanted balance. One index picks both a race's profile and
// its option button, so kRaceProfiles and kRaceOptions must stay in the same order.
std::string NameOf(model::ControlId id) { return std::string(sheet::NameOf(id)); }

std::string Option(std::size_t index) { return NameOf(sheet::kRaceOptions[index]); }

std::vector<std::string> NamesOf(std::span<const model::ControlId> controls) {
    std::vector<std::string> names;
    for (const model::ControlId id : controls) names.push_back(NameOf(id));
    return names;
}

std::vector<std::string> AttributeButtons() {
    std::vector<std::string> names;
    for (const auto& row : rules::attributes::kAttributeRows) {
        names.push_back(NameOf(row.minus));
        names.push_back(NameOf(row.plus));
    }
    return names;
}

const std::vector<std::string> kPanelButtons = NamesOf(std::array{
    sheet::kAttack, sheet::kCountUp, sheet::kCountDown, sheet::kFacesUp, sheet::kFacesDown,
    sheet::kBonusUp, sheet::kBonusDown, sheet::kConfirmAttack, sheet::kCancelAttack});

// The balances around which the panel's "Valider" changes its mind: the race's bounds, one
// either side, the start, and the very bottom.
std::set<int> PanelBalances(const RaceProfile& p, bool every) {
    std::set<int> balances;
    const int start = p.StartingBalance();
    if (every) {
        for (int b = 0; b <= start; ++b) balances.insert(b);
        return balances;
    }
    // For a race that starts at 80 with an attack cost of 10 to 20, this gives 80, 21, 20, 10, 9,
    // 5 and 0.
    for (int b : {start, p.attackCost.maximum + 1, p.attackCost.maximum, p.attackCost.minimum,
                  p.attackCost.minimum - 1, 5, 0}) {
        // Setup only spends, so a balance above the start or below 0 cannot be set up; the set
        // merges values that coincide.
        if (b >= 0 && b <= start) balances.insert(b);
    }
    return balances;
}

}  // namespace

std::vector<std::string> ConfirmAndSpendTo(std::size_t option, int balance) {
    const RaceProfile& p = kRaceProfiles[option];
    // The sheet's button refuses the Troll: the game master confirms it.
    std::vector<std::string> clicks{Option(option), p.race == Race::Troll
                                                        ? std::string(kGameMasterTroll)
                                                        : NameOf(sheet::kConfirmRace)};
    // A tally kept here, not read from the sheet: it matches the real balance only while prices,
    // steps and limits are the ones the sheet applies.
    int left = p.StartingBalance();
    std::vector<const rules::attributes::AttributeRow*> rows;
    for (const auto& row : rules::attributes::kAttributeRows) rows.push_back(&row);
    // Dearest first leaves the cheap steps to fill the remainder. With prices 5 and 2 and 9 to
    // spend, 5 + 2 + 2 lands exactly, while starting with the 2s would stop at 8. The stable sort
    // keeps table order among equal prices, so the clicks are the same on every run.
    std::stable_sort(rows.begin(), rows.end(),
                     [](auto* a, auto* b) { return a->price > b->price; });
    for (const auto* row : rows) {
        const auto limits = p.Of(row->attribute);
        // Counts from the race's minimum, taken as the attribute's value right after confirmation.
        // A step is bought only if it stays within the maximum and does not take the balance below
        // the target, so the balance ends above the target when no remaining step fits.
        for (int v = limits.minimum;
             v + row->step <= limits.maximum && left - row->price >= balance; v += row->step) {
            clicks.push_back(NameOf(row->plus));
            left -= row->price;
        }
    }
    return clicks;
}

std::vector<ExplorePlan> Catalogue(const CatalogueOptions& options) {
    std::vector<ExplorePlan> plans;
    std::vector<std::string> raceChoice = NamesOf(sheet::kRaceOptions);
    raceChoice.push_back(NameOf(sheet::kConfirmRace));
    plans.push_back({.name = "race choice", .actions = std::move(raceChoice)});

    for (std::size_t r = 0; r < kRaceProfiles.size(); ++r) {
        const RaceProfile& p = kRaceProfiles[r];
        // The Fee gets one panel plan, at its starting balance, even with `everyBalance` set.
        const std::set<int> balances = p.race == Race::Fee ? std::set<int>{p.StartingBalance()}
                                                           : PanelBalances(p, options.everyBalance);
        // Walks the set backwards, from the highest balance and its shortest setup down to the
        // lowest.
        for (auto it = balances.rbegin(); it != balances.rend(); ++it) {
            plans.push_back(
                {.name = "attack panel, " + Option(r) + ", balance " + std::to_string(*it),
                 .setup = ConfirmAndSpendTo(r, *it),
                 .actions = kPanelButtons});
        }
    }

    // Option2 is the Homme (5 points), Option1 the Magicien (25); the low balances make the
    // balance, not the points, close the grid.
    for (const auto& [option, balance] :
         std::vector<std::pair<std::size_t, int>>{{1, 80}, {1, 3}, {0, 76}, {0, 12}}) {
        // Read from the profile so that the plan's name follows the table: the pair {1, 3} becomes
        // "magic grid, 5 points, balance 3".
        const int points = kRaceProfiles[option].magicPoints;
        plans.push_back({.name = "magic grid, " + std::to_string(points) + " points, balance " +
                                 std::to_string(balance),
                         .setup = ConfirmAndSpendTo(option, balance),
                         .actions = NamesOf(sheet::kMagicGridBoxes)});
    }

    if (options.attributes) {
        for (std::size_t r = 0; r < kRaceProfiles.size(); ++r) {
            // Asking for the starting balance leaves nothing to spend, so the setup is just the
            // race's option and its confirmation.
            plans.push_back({.name = "attributes, " + Option(r),
                             .setup = ConfirmAndSpendTo(r, kRaceProfiles[r].StartingBalance()),
                             .actions = AttributeButtons()});
        }
    }

    // With no actions named, the explorer takes every control the player can click, and with no
    // setup it starts from the race choice. This is the only plan here that sets bounds; the
    // others run until no new state turns up.
    plans.push_back(
        {.name = "whole sheet", .maxDepth = options.sheetDepth, .maxStates = options.sheetStates});
    return plans;
}

}  // namespace explore
