// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Explorer.h"

namespace explore {

struct RandomOptions {
    std::uint64_t seed = 1;
    std::uint64_t actions = 100000;       // clicks in all, over as many sheets as that takes
    std::uint32_t longestSession = 4000;  // each sheet takes 1 to this many clicks
    SheetCheck check = rules::CheckSheet;
};

struct FailingSession {
    rules::Violation violation;
    std::vector<std::string> clicks;  // shrunk: from the opened sheet to the broken state
    std::size_t unshrunk = 0;         // the clicks of the session up to the break
};

// How often the sessions went where the rules are hardest, to show that they do.
struct RandomReach {
    std::uint64_t confirmations = 0;
    std::uint64_t trollRefusals = 0;
    std::uint64_t panelOpenings = 0;
    std::uint64_t attacksBought = 0;
    std::uint64_t balanceEmptied = 0;  // a click took the balance to 0
    std::uint64_t soldBack = 0;        // a click took it from 0 up again
    std::uint64_t pointsSpent = 0;     // a click took the magic points to 0
};

struct RandomResult {
    std::uint64_t actions = 0;   // clicks taken
    std::uint64_t sessions = 0;  // sheets opened
    RandomReach reach;
    std::optional<FailingSession> failure;
};

// Opens sheet after sheet and clicks at random among the controls that take a click, checking
// every invariant after every click. The random player plays in moods (ClickerOptions), so
// that sheets are spent to zero and sold back. A failing session is shrunk to a short
// reproducer.
RandomResult RunRandomSessions(const RandomOptions& options);

// Replays clicks on a fresh sheet and returns the first invariant broken after any of them.
std::optional<rules::Violation> FirstBreak(const std::vector<std::string>& clicks,
                                           const SheetCheck& check = rules::CheckSheet);

// The shortest subsequence of `clicks` that the shrinker finds still breaking an invariant:
// chunks are dropped while the break survives, then single clicks.
std::vector<std::string> Shrink(std::vector<std::string> clicks,
                                const SheetCheck& check = rules::CheckSheet);

}  // namespace explore
