// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/FormModel.h"
#include "rules/SheetInvariants.h"

namespace explore {

// In a plan's setup, the game master's confirmation of the Troll, which no click makes; the
// driver's command of the same name takes it again when the path is replayed.
inline constexpr std::string_view kGameMasterTroll = "confirm-troll";

// What is checked in every state: the sheet's invariants, unless a test plants its own.
using SheetCheck = std::function<std::optional<rules::Violation>(const model::FormModel&)>;

// One breadth-first exploration: from the sheet as `setup` leaves it, every state that clicks
// on `actions` reach, each checked once.
struct ExplorePlan {
    std::string name;
    std::vector<std::string> setup;    // clicks on the sheet once it is open, or kGameMasterTroll
    std::vector<std::string> actions;  // empty: every control the player can click
    std::size_t maxDepth = std::numeric_limits<std::size_t>::max();
    std::size_t maxStates = std::numeric_limits<std::size_t>::max();
    SheetCheck check = rules::CheckSheet;
};

struct BrokenState {
    rules::Violation violation;
    std::vector<std::string> path;  // the shortest clicks from the opened sheet, setup included
};

struct ExploreResult {
    std::string name;
    std::size_t states = 0;       // distinct states seen, the start included
    std::size_t transitions = 0;  // clicks taken from expanded states, repeats included
    std::size_t depth = 0;        // the deepest level reached
    bool exhausted = false;       // every reachable state was seen within the bounds
    std::optional<BrokenState> broken;
};

ExploreResult Explore(const ExplorePlan& plan);

}  // namespace explore
