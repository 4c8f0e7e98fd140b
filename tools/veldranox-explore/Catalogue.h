// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <vector>

#include "Explorer.h"

namespace explore {

struct CatalogueOptions {
    // The whole sheet, from the start, is explored to this many clicks or states.
    std::size_t sheetDepth = 6;
    std::size_t sheetStates = 200000;
    // The attack panel is explored at these balances of each race; with `everyBalance`, at
    // every balance from the race's start down to 0.
    bool everyBalance = false;
    // Attribute purchase over each race's whole budget; the largest budgets run to millions of
    // states, so the races can be left out.
    bool attributes = true;
};

// The small parts explored whole (the race choice, the attack panel at a range of balances of
// every race, the magic grid with 5 and 25 points, each race's attributes over its budget),
// then the whole sheet within its bounds.
std::vector<ExplorePlan> Catalogue(const CatalogueOptions& options);

// The clicks that confirm the race of `option` and buy attribute steps, dearest first, until
// the balance is `balance`.
std::vector<std::string> ConfirmAndSpendTo(std::size_t option, int balance);

}  // namespace explore
